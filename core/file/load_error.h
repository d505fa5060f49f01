#pragma once

#include <stdexcept>

namespace qlb {

// A level file that could not be read, or whose content is not a level file: the message names
// the file and the line or the system's reason. Nothing was loaded that the editor may use.
class LoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace qlb
