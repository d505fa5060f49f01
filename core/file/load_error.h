#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qlb {

// A level file that could not be read, or whose content is not a level file: the message names
// the file and the line or the system's reason. Nothing was loaded that the editor may use.
class LoadError : public std::runtime_error {
  public:
    explicit LoadError(const std::string& message) : std::runtime_error(message) {}
    // A fault at one line: the message is `where` (the file and the line, as a person reads
    // them) followed by the reason, which the command line shows after a line of its own form.
    LoadError(const std::string& where, int line, const std::string& reason)
        : std::runtime_error(where + reason), line_(line), reasonStart_(where.size()) {}

    // The line at fault, counted from 1, when the failure is about one.
    std::optional<int> line() const { return line_ > 0 ? std::optional<int>(line_) : std::nullopt; }
    // What is wrong without where: the whole message when no line is at fault.
    std::string_view reason() const { return std::string_view(what()).substr(reasonStart_); }

    // "source, line N: reason": what a text's reader says of its faulty line.
    static LoadError atLine(std::string_view source, int line, const std::string& reason) {
        return LoadError(std::string(source) + ", line " + std::to_string(line) + ": ", line,
                         reason);
    }

  private:
    // Kept apart from the message, which is shared, so that copying the error cannot fail.
    int line_ = 0;
    std::size_t reasonStart_ = 0;
};

}  // namespace qlb
