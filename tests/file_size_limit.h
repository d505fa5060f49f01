#pragma once

#include <sys/resource.h>

#include <functional>

namespace qlb {

// The file-size limit that runUnderFileSizeLimit set, which its body may lift.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes);
    // Back to the limit the process had before, so that a save can succeed again.
    void lift();

  private:
    rlim_t before_;
};

// Runs body in a forked child, as RLIMIT_FSIZE holds for a whole process, with files stopped at
// `bytes` and a write past that failing with "File too large" rather than a signal. The child
// always ends by _exit, even after an exception or a fatal failure, so that it can never go on to
// run the parent's tests; its failures fail the calling test.
void runUnderFileSizeLimit(rlim_t bytes, const std::function<void(FileSizeLimit&)>& body);

}  // namespace qlb
