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

// Runs body in a forked child process with writes to any file stopped at `bytes` (RLIMIT_FSIZE),
// since such a limit holds for a whole process; a write past it fails with "File too large"
// rather than ending the child. The child's failures show as they happen and fail the calling
// test. The child always ends by _exit, whatever body does, so that nothing in it, not an
// exception nor a fatal failure, can go on to run the parent's tests.
void runUnderFileSizeLimit(rlim_t bytes, const std::function<void(FileSizeLimit&)>& body);

}  // namespace qlb
