/*
 * Replaces a file's content by writing a temporary file beside it and renaming that over it.
 * replace() keeps a fixed order: resolve links, make a fresh temporary, copy the old permission
 * bits, write, optionally fsync, close, then rename. Any system_error before the rename becomes a
 * SaveError, and TemporaryFile's destructor deletes the temporary during that unwinding. The
 * folder sync runs after the rename, so its failure is reported apart, as a save whose arrival is
 * in doubt.
 */
#include "safe_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "save_error.h"
#include "unique_fd.h"

namespace qlb {

namespace fs = std::filesystem;

namespace {

// Bounds the links followed, so a loop of links ends in ELOOP instead of running forever.
constexpr int kMaxLinkDepth = 40;

// Follows symbolic links at path to the file they lead to, which need not exist yet.
fs::path resolveLinks(fs::path path) {
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        std::error_code error;
        // A path that does not exist yet is not a link, so it is returned as it stands, as the
        // name of the new file.
        if (!fs::is_symlink(fs::symlink_status(path, error))) {
            return path;
        }
        fs::path link = fs::read_symlink(path, error);
        if (error) {
            throw std::system_error(error);
        }
        // A relative link target counts from the link's own folder: for /a/b pointing at c, the
        // next path is /a/c.
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    throw std::system_error(ELOOP, std::generic_category());
}

[[noreturn]] void throwErrno() {
    throw std::system_error(errno, std::generic_category());
}

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than asked; the loop drops what was written and goes on, so
        // 10 of 25 bytes written leaves 15 for the next call.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A write interrupted by a signal before it wrote anything is retried.
            if (errno == EINTR) {
                continue;
            }
            throwErrno();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void syncDirectoryOf(const fs::path& file) {
    // A bare file name lives in the current folder.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    UniqueFd directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Syncing the folder makes the rename's new directory entry durable, not just the file's
    // bytes.
    if (!directory.isOpen() || ::fsync(directory.get()) != 0) {
        throwErrno();
    }
}

// The temporary file beside the target; removed again unless it was renamed over the target.
class TemporaryFile {
  public:
    explicit TemporaryFile(fs::path path) : path_(std::move(path)) {
        // A temporary file left by a save that was killed is stale: start afresh.
        if (::unlink(path_.c_str()) != 0 && errno != ENOENT) {
            throwErrno();
        }
        fd_ = UniqueFd(
            ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!fd_.isOpen()) {
            throwErrno();
        }
        created_ = true;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (created_) {
            ::unlink(path_.c_str());
        }
    }

    int fd() const { return fd_.get(); }

    void close() {
        if (!fd_.close()) {
            throwErrno();
        }
    }

    void renameOver(const fs::path& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) {
            throwErrno();
        }
        // The file now goes by the target's name, so the destructor must not unlink the temporary
        // name.
        created_ = false;
    }

  private:
    fs::path path_;
    UniqueFd fd_;
    bool created_ = false;
};

void keepPermissionsOf(const fs::path& target, int fd) {
    struct stat existing {};
    // Only an existing regular file passes on its bits; otherwise the temporary keeps the 0666
    // create mode less the umask.
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type bits.
        if (::fchmod(fd, existing.st_mode & 07777) != 0) {
            throwErrno();
        }
    }
}

std::string reason(const std::system_error& error) {
    return std::strerror(error.code().value());
}

// Writes the new content beside the target and renames it over; returns the target.
fs::path replace(const fs::path& path, std::string_view bytes, Durability durability) {
    const fs::path target = resolveLinks(path);
    // The temporary sits in the target's own folder, so the rename stays on one file system:
    // level.lvl is written as level.lvl.tmp.
    TemporaryFile temporary(fs::path(target).concat(".tmp"));
    keepPermissionsOf(target, temporary.fd());
    writeAll(temporary.fd(), bytes);
    // The flush comes before the rename, so the name never points at content not yet on disk.
    if (durability == Durability::FlushToDisk && ::fsync(temporary.fd()) != 0) {
        throwErrno();
    }
    // Close is checked because some write failures are reported only when the file is closed.
    temporary.close();
    temporary.renameOver(target);
    return target;
}

}  // namespace

void replaceFileContents(const fs::path& path, std::string_view displayName, std::string_view bytes,
                         Durability durability) {
    fs::path target;
    try {
        target = replace(path, bytes, durability);
    } catch (const std::system_error& error) {
        throw SaveError("Could not save " + std::string(displayName) + ": " + reason(error));
    }
    // The folder sync is outside the first try block so that its failure can say the content was
    // saved.
    if (durability == Durability::FlushToDisk) {
        try {
            syncDirectoryOf(target);
        } catch (const std::system_error& error) {
            // The new content is in place; only the rename's safe arrival on disk is in doubt.
            throw SaveError(
                "Saved " + std::string(displayName) +
                ", but could not make sure the change reached the disk: " + reason(error));
        }
    }
}

}  // namespace qlb
