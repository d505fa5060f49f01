/*
 * Captures a file's device, inode, size and modification time from stat, and compares what a path
 * leads to now against an identity captured earlier.
 */
#include "file_identity.h"

#include <sys/stat.h>

#include <cerrno>

namespace qlb {

namespace {

FileIdentity identityOf(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

}  // namespace

std::optional<FileIdentity> FileIdentity::ofOpen(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return std::nullopt;
    }
    return identityOf(info);
}

AtName whatIsAt(const std::filesystem::path& path, const std::optional<FileIdentity>& known) {
    struct stat info {};
    // lstat comes first, so a dangling link, which lstat finds but stat does not, counts as Other
    // rather than Nothing.
    if (::lstat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? AtName::Nothing : AtName::Other;
    }
    if (::stat(path.c_str(), &info) != 0) {
        return AtName::Other;
    }
    if (S_ISDIR(info.st_mode)) {
        return AtName::Folder;
    }
    return S_ISREG(info.st_mode) && identityOf(info) == known ? AtName::KnownFile : AtName::Other;
}

}  // namespace qlb
