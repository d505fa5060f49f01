#pragma once

#include <filesystem>
#include <optional>

#include "unique_fd.h"

namespace qlb {

// An exclusive flock(2) on the lock file beside a recovery copy, held for as long as the object
// lives, so that other editors can tell the copy's editor is still running: the system drops the
// lock when the process ends, however it ends, and nobody has to guess from process ids.
class CopyLock {
  public:
    // Takes the lock of lockFile, making the file (mode 0600) if there is none, without waiting.
    // Empty while another open file holds it. Fails with std::system_error.
    static std::optional<CopyLock> tryTake(const std::filesystem::path& lockFile);
    // Whether someone holds the lock of lockFile now; no lock file means nobody does. Fails with
    // std::system_error.
    static bool isHeld(const std::filesystem::path& lockFile);

    // Deletes the lock file while still holding it: anyone who opened it before then takes a
    // lock on a file that is no longer there, which tryTake never returns.
    void removeFile() const;

  private:
    CopyLock(std::filesystem::path path, UniqueFd fd)
        : path_(std::move(path)), fd_(std::move(fd)) {}

    std::filesystem::path path_;
    UniqueFd fd_;
};

}  // namespace qlb
