#include "copy_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "file_kind.h"
#include "system_failure.h"

namespace qlb {

namespace {

constexpr int kAttempts = 100;

// Opens the lock file called name, never waiting on it, and refuses it unless it is a regular
// file; not open when there is none and create is false.
UniqueFd openLockFile(const FolderHandle& folder, const std::string& name, bool create) {
    const int flags = (create ? O_RDWR | O_CREAT : O_RDONLY) | O_NONBLOCK | O_NOCTTY;
    UniqueFd fd = folder.openFile(name, flags, 0600);
    if (!fd.isOpen()) {
        if (errno == ENOENT && !create) {
            return fd;
        }
        const int error = errno;
        // O_NOFOLLOW's own error, "too many levels of symbolic links", would puzzle anyone.
        const std::optional<struct stat> there = folder.statusOf(name);
        if (error == ELOOP && there && S_ISLNK(there->st_mode)) {
            throw std::runtime_error(notRegularFile("its lock file " + name, there->st_mode));
        }
        throw std::system_error(error, std::generic_category());
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        throwErrno();
    }
    if (!S_ISREG(info.st_mode)) {
        throw std::runtime_error(notRegularFile("its lock file " + name, info.st_mode));
    }
    return fd;
}

// Whether fd is still the file called name, rather than one deleted since it was opened.
bool isStillAt(int fd, const FolderHandle& folder, const std::string& name) {
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        throwErrno();
    }
    const std::optional<struct stat> named = folder.statusOf(name);
    return named && opened.st_dev == named->st_dev && opened.st_ino == named->st_ino;
}

bool lockWithoutWaiting(int fd, int operation) {
    while (::flock(fd, operation | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            return false;
        }
        if (errno != EINTR) {
            throwErrno();
        }
    }
    return true;
}

}  // namespace

std::optional<CopyLock> CopyLock::tryTake(const FolderHandle& folder, const std::string& name) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        UniqueFd fd = openLockFile(folder, name, true);
        if (!lockWithoutWaiting(fd.get(), LOCK_EX)) {
            return std::nullopt;
        }
        // Its holder may have deleted it between the open and the lock; then try the new one.
        if (isStillAt(fd.get(), folder, name)) {
            if (::fchmod(fd.get(), 0600) != 0) {
                throwErrno();
            }
            return CopyLock(folder, name, std::move(fd));
        }
    }
    throw std::system_error(EAGAIN, std::generic_category());
}

bool CopyLock::isHeld(const FolderHandle& folder, const std::string& name) {
    const UniqueFd fd = openLockFile(folder, name, false);
    if (!fd.isOpen()) {
        return false;
    }
    // Shared, so that two editors looking at once do not take each other for the copy's editor.
    return !lockWithoutWaiting(fd.get(), LOCK_SH);
}

void CopyLock::removeFile() const {
    folder_.remove(name_);
}

}  // namespace qlb
