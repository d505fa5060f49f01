#include "failing_folder_flush.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>

namespace {

// The folder whose flushes fail, by device and inode; none while both are 0. Process-wide, as
// the fsync it drives, which the recovery copy's thread calls too.
std::atomic<dev_t> failingDevice{0};
std::atomic<ino_t> failingInode{0};

}  // namespace

extern "C" int fsync(int fd) {
    struct stat info {};
    if (failingInode != 0 && ::fstat(fd, &info) == 0 && info.st_dev == failingDevice &&
        info.st_ino == failingInode) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace qlb {

FailingFolderFlush::FailingFolderFlush(const std::filesystem::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        throw std::runtime_error("no folder " + folder.string());
    }
    failingDevice = info.st_dev;
    failingInode = info.st_ino;
}

FailingFolderFlush::~FailingFolderFlush() {
    failingInode = 0;
    failingDevice = 0;
}

}  // namespace qlb
