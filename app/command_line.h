#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "headless_request.h"

class QCommandLineParser;
class QString;

namespace qlb {

struct CommandLineOptions;

// The program's arguments, read with the toolkit's parser before any window exists, so that
// --help, --version, a mistake and the work on level files without a window (--check, --render,
// --grid) need no display: otherwise at most one PATH, a level file or a folder, for the editor.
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
    // Set when the arguments ask for work on level files without a window.
    const std::optional<HeadlessRequest>& headlessRequest() const { return headlessRequest_; }
    // The file for the editor to work on: PATH as given, levels.qdl in PATH when it is a folder,
    // or levels.qdl in the working folder without PATH.
    const std::filesystem::path& levelFile() const { return levelFile_; }
    // Whether a PATH was given; without one, as from the desktop's menu, there may be no level
    // file where the editor starts.
    bool pathGiven() const { return pathGiven_; }

    // What a usage mistake prints on standard error: the reason, the usage and where to learn
    // more. Its status is CommandResult::kUsageMistake.
    static std::string mistake(const std::string& reason);

  private:
    void refuse(const std::string& reason);
    void readEditorPath(const QCommandLineParser& parser);
    void readHeadlessRequest(const QCommandLineParser& parser, const CommandLineOptions& options);
    void readCheck(const QCommandLineParser& parser, const CommandLineOptions& options);
    void readRender(const QCommandLineParser& parser, const CommandLineOptions& options);
    void readGrid(const QCommandLineParser& parser);
    // The bytes an operand came in: decoding them for the parser may have lost some, which a
    // file name may still hold.
    std::filesystem::path operandPath(const QString& operand) const;

    std::vector<std::string> arguments_;
    std::optional<int> exitStatus_;
    std::string output_;
    std::string errors_;
    std::optional<HeadlessRequest> headlessRequest_;
    std::filesystem::path levelFile_;
    bool pathGiven_ = false;
};

}  // namespace qlb
