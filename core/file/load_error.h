#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qlb {

// A level file that could not be read, or whose content is not a level file: the message names
// the file and the line or the system's reason. Nothing was loaded that the editor may use.
class LoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;

    // "source, line N: reason": what a text's reader says of its faulty line.
    static LoadError atLine(std::string_view source, int line, const std::string& reason) {
        return LoadError(std::string(source) + ", line " + std::to_string(line) + ": " + reason);
    }
};

}  // namespace qlb
