#pragma once

#include <optional>
#include <string>

#include "folder_handle.h"
#include "unique_fd.h"

namespace qlb {

// An exclusive flock(2) on the lock file beside a recovery copy, held for as long as the object
// lives, so that other editors can tell the copy's editor is still running: the system drops the
// lock when the process ends, however it ends, and nobody has to guess from process ids.
//
// Lock files are named inside a folder opened once, and only regular files are taken for them:
// a link at the name is never followed, and a named pipe or a device is refused without waiting
// on it.
class CopyLock {
  public:
    // Takes the lock of the lock file called name, making the file (mode 0600) if there is
    // none, without waiting. Empty while another open file holds it. Fails with
    // std::system_error, or std::runtime_error for a name that is no regular file.
    static std::optional<CopyLock> tryTake(const FolderHandle& folder, const std::string& name);
    // Whether someone holds the lock of the lock file called name now; no lock file means nobody
    // does. Fails as tryTake does.
    static bool isHeld(const FolderHandle& folder, const std::string& name);

    // Deletes the lock file while still holding it: anyone who opened it before then takes a
    // lock on a file that is no longer there, which tryTake never returns.
    void removeFile() const;

  private:
    CopyLock(FolderHandle folder, std::string name, UniqueFd fd)
        : folder_(std::move(folder)), name_(std::move(name)), fd_(std::move(fd)) {}

    FolderHandle folder_;
    std::string name_;
    UniqueFd fd_;
};

}  // namespace qlb
