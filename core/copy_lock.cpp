#include "copy_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace qlb {

namespace {

constexpr int kAttempts = 100;

[[noreturn]] void throwErrno() {
    throw std::system_error(errno, std::generic_category());
}

// Whether fd is still the file at path, rather than one deleted since it was opened.
bool isStillAt(int fd, const std::filesystem::path& path) {
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) != 0) {
        throwErrno();
    }
    if (::lstat(path.c_str(), &named) != 0) {
        if (errno != ENOENT) {
            throwErrno();
        }
        return false;
    }
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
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

std::optional<CopyLock> CopyLock::tryTake(const std::filesystem::path& lockFile) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        UniqueFd fd(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd.isOpen()) {
            throwErrno();
        }
        if (!lockWithoutWaiting(fd.get(), LOCK_EX)) {
            return std::nullopt;
        }
        // Its holder may have deleted it between the open and the lock; then try the new one.
        if (isStillAt(fd.get(), lockFile)) {
            if (::fchmod(fd.get(), 0600) != 0) {
                throwErrno();
            }
            return CopyLock(lockFile, std::move(fd));
        }
    }
    throw std::system_error(EAGAIN, std::generic_category());
}

bool CopyLock::isHeld(const std::filesystem::path& lockFile) {
    const UniqueFd fd(::open(lockFile.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.isOpen()) {
        if (errno == ENOENT) {
            return false;
        }
        throwErrno();
    }
    // Shared, so that two editors looking at once do not take each other for the copy's editor.
    return !lockWithoutWaiting(fd.get(), LOCK_SH);
}

void CopyLock::removeFile() const {
    if (::unlink(path_.c_str()) != 0 && errno != ENOENT) {
        throwErrno();
    }
}

}  // namespace qlb
