#pragma once

#include <stdexcept>

namespace qlb {

// A save that did not happen, or whose arrival on disk could not be confirmed. Every edit is
// still in the editor, and saving again is safe.
class SaveError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace qlb
