#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qlb {

// The program's arguments, read with the toolkit's parser before any window exists, so that
// --help, --version and a mistake need no display: at most one PATH, a level file or a folder.
class CommandLine {
  public:
    // The name the program is installed and started by, as the help and the version show it.
    static constexpr const char* kCommand = "quandrel-level-builder";

    // arguments: the program's own name first, then its arguments, the bytes the system gave.
    explicit CommandLine(const std::vector<std::string>& arguments);

    // Set when the program ends at once with this status after printing output() on standard
    // output and errors() on standard error: 0 after the help or the version, 2 after a mistake.
    std::optional<int> exitStatus() const { return exitStatus_; }
    const std::string& output() const { return output_; }
    const std::string& errors() const { return errors_; }
    // The file to work on: PATH as given, levels.qdl in PATH when it is a folder, or levels.qdl
    // in the working folder without PATH.
    const std::filesystem::path& levelFile() const { return levelFile_; }
    // Whether a PATH was given; without one, as from the desktop's menu, there may be no level
    // file where the editor starts.
    bool pathGiven() const { return pathGiven_; }

  private:
    void refuse(const std::string& reason);

    std::optional<int> exitStatus_;
    std::string output_;
    std::string errors_;
    std::filesystem::path levelFile_;
    bool pathGiven_ = false;
};

}  // namespace qlb
