/*
 * Names a file's type from its stat mode bits for refusal messages, as in "x is a folder, not a
 * regular file".
 */
#include "file_kind.h"

#include <sys/stat.h>

namespace qlb {

std::string fileKind(mode_t mode) {
    if (S_ISREG(mode)) {
        return "a regular file";
    }
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISLNK(mode)) {
        return "a symbolic link";
    }
    if (S_ISFIFO(mode)) {
        return "a named pipe (FIFO)";
    }
    if (S_ISCHR(mode)) {
        return "a character device";
    }
    if (S_ISBLK(mode)) {
        return "a block device";
    }
    // Any mode matching none of the earlier tests ends at this last check.
    return S_ISSOCK(mode) ? "a socket" : "of an unknown kind";
}

std::string notRegularFile(const std::string& what, mode_t mode) {
    return what + " is " + fileKind(mode) + ", not a regular file";
}

}  // namespace qlb
