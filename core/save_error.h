#pragma once

#include <stdexcept>

// A save that did not happen: the file on disk is as it was, and the editor can try again.
class SaveError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
