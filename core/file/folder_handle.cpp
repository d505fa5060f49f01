/*
 * Wraps an O_PATH folder descriptor and does all file work through the *at calls relative to it,
 * adding O_NOFOLLOW or AT_SYMLINK_NOFOLLOW for each name. The descriptor sits in a shared_ptr, so
 * copies of a handle close it only when the last one goes. Reading entries, flushing and changing
 * the mode need a real descriptor, which openForReading opens afresh from "." each time. Failures
 * throw through throwErrno.
 */
#include "folder_handle.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

#include "system_failure.h"

namespace qlb {

FolderHandle::FolderHandle(std::filesystem::path path, UniqueFd fd)
    : path_(std::move(path)), fd_(std::make_shared<const UniqueFd>(std::move(fd))) {}

FolderHandle FolderHandle::open(const std::filesystem::path& path, LinkAtPath link) {
    const int noFollow = link == LinkAtPath::Refuse ? O_NOFOLLOW : 0;
    // O_PATH needs no read permission on the folder, but a descriptor opened this way cannot list
    // entries, fsync or fchmod.
    UniqueFd fd(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC | noFollow));
    if (!fd.isOpen()) {
        throwErrno();
    }
    return FolderHandle(path, std::move(fd));
}

struct stat FolderHandle::status() const {
    struct stat info {};
    if (::fstat(fd(), &info) != 0) {
        throwErrno();
    }
    return info;
}

UniqueFd FolderHandle::openFile(const std::string& name, int flags, mode_t mode) const {
    // O_NOFOLLOW is always added, so a link at name makes the open fail with ELOOP.
    return UniqueFd(::openat(fd(), name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode));
}

std::optional<struct stat> FolderHandle::statusOf(const std::string& name) const {
    struct stat info {};
    if (::fstatat(fd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        return info;
    }
    // Only absence means no status; any other error, such as lack of permission, throws.
    if (errno != ENOENT) {
        throwErrno();
    }
    return std::nullopt;
}

bool FolderHandle::remove(const std::string& name) const {
    if (::unlinkat(fd(), name.c_str(), 0) == 0) {
        return true;
    }
    if (errno != ENOENT) {
        throwErrno();
    }
    return false;
}

void FolderHandle::rename(const std::string& from, const std::string& to) const {
    if (::renameat(fd(), from.c_str(), fd(), to.c_str()) != 0) {
        throwErrno();
    }
}

UniqueFd FolderHandle::openForReading() const {
    UniqueFd folder(::openat(fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen()) {
        throwErrno();
    }
    return folder;
}

std::vector<std::string> FolderHandle::names() const {
    UniqueFd folder = openForReading();
    DIR* const entries = ::fdopendir(folder.get());
    if (entries == nullptr) {
        throwErrno();
    }
    // fdopendir now owns the descriptor, and releasing it here keeps it from being closed twice.
    folder.release();  // closedir closes it
    const std::unique_ptr<DIR, int (*)(DIR*)> closing(entries, ::closedir);
    std::vector<std::string> names;
    for (;;) {
        // readdir returns null both at the end and on error; setting errno to 0 first tells the
        // two apart.
        errno = 0;
        const dirent* const entry = ::readdir(entries);
        if (entry == nullptr) {
            break;
        }
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    if (errno != 0) {
        throwErrno();
    }
    return names;
}

void FolderHandle::flush() const {
    if (::fsync(openForReading().get()) != 0) {
        throwErrno();
    }
}

void FolderHandle::changeMode(mode_t mode) const {
    if (::fchmod(openForReading().get(), mode) != 0) {
        throwErrno();
    }
}

}  // namespace qlb
