/*
 * Builds a FileIdentity from a file's device, inode, size and modification time, read through a
 * path or an open descriptor.
 */
#include "file_identity.h"

#include <sys/stat.h>

namespace qlb {

namespace {

FileIdentity identityOf(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

}  // namespace

std::optional<FileIdentity> FileIdentity::of(const std::filesystem::path& path) {
    struct stat info {};
    // stat follows links; a folder or any other file that is not regular gives none.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return identityOf(info);
}

std::optional<FileIdentity> FileIdentity::ofOpen(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return std::nullopt;
    }
    return identityOf(info);
}

}  // namespace qlb
