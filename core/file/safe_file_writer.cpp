#include "safe_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "failure_reason.h"
#include "file_creation_mask.h"
#include "save_error.h"
#include "system_failure.h"
#include "unique_fd.h"

namespace qlb {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinkDepth = 40;
constexpr int kNameAttempts = 100;

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// The system's own protection of shared folders: in a sticky folder that others may write to, a
// link is followed only if the one following it or the folder's owner owns it. Otherwise
// another user could point it at a private file of ours and have the save overwrite that.
void refuseForeignLinkInSharedFolder(const fs::path& link) {
    struct stat folder {};
    struct stat linkInfo {};
    if (::stat(folderOf(link).c_str(), &folder) != 0 || ::lstat(link.c_str(), &linkInfo) != 0) {
        throwErrno();
    }
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    if (shared && linkInfo.st_uid != ::geteuid() && linkInfo.st_uid != folder.st_uid) {
        throw std::runtime_error(
            "it is a symbolic link owned by another user in a folder shared with others, and such "
            "a link is never followed for writing");
    }
}

// Follows symbolic links at path to the file they lead to, which need not exist yet.
fs::path resolveLinks(fs::path path) {
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) {
            return path;
        }
        refuseForeignLinkInSharedFolder(path);
        fs::path link = fs::read_symlink(path, error);
        if (error) {
            throw std::system_error(error);
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    throw std::system_error(ELOOP, std::generic_category());
}

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwErrno();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string randomSuffix(std::mt19937& random) {
    static constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string suffix(6, ' ');
    for (char& c : suffix) {
        c = kLetters[pick(random)];
    }
    return suffix;
}

// This save's own file beside the target, under a name nobody else has; removed again unless
// it was renamed over the target. It only ever removes or renames the file it created.
class TemporaryFile {
  public:
    TemporaryFile(const FolderHandle& folder, const std::string& target, SeedSource seed)
        : folder_(folder) {
        std::mt19937 random(seed());
        for (int attempt = 0; attempt < kNameAttempts && !fd_.isOpen(); ++attempt) {
            name_ = target + "." + randomSuffix(random) + ".tmp";
            // Exclusive creation never follows a link and never takes over an existing file;
            // private until it has the target's mode, so nobody reads the levels through it.
            fd_ = folder_.openFile(name_, O_WRONLY | O_CREAT | O_EXCL, 0600);
            if (!fd_.isOpen() && errno != EEXIST) {
                throwErrno();
            }
        }
        if (!fd_.isOpen()) {
            throwErrno();
        }
        struct stat info {};
        if (::fstat(fd_.get(), &info) != 0) {
            const int error = errno;
            ::unlinkat(folder_.fd(), name_.c_str(), 0);
            throw std::system_error(error, std::generic_category());
        }
        device_ = info.st_dev;
        inode_ = info.st_ino;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!renamed_ && isStillOurs()) {
            ::unlinkat(folder_.fd(), name_.c_str(), 0);
        }
    }

    int fd() const { return fd_.get(); }

    void close() {
        if (!fd_.close()) {
            throwErrno();
        }
    }

    void renameOver(const std::string& target) {
        if (!isStillOurs()) {
            throw std::system_error(ENOENT, std::generic_category());
        }
        folder_.rename(name_, target);
        renamed_ = true;
    }

  private:
    // Whether the name still leads to the file this save created.
    bool isStillOurs() const {
        struct stat info {};
        return ::fstatat(folder_.fd(), name_.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
               info.st_dev == device_ && info.st_ino == inode_;
    }

    const FolderHandle& folder_;
    std::string name_;
    UniqueFd fd_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool renamed_ = false;
};

// The mode a new file gets, as the user's file-creation mask leaves it.
mode_t newFileMode() {
    return 0666 & ~fileCreationMask();
}

// Gives the new file the existing one's owner, group and permission bits, or a new file's mode
// where there is none. Returns the system's reason when it refused both owner and group; the
// save goes on all the same.
std::optional<std::string> giveModeAndOwnership(const FolderHandle& folder,
                                                const std::string& target, int fd,
                                                std::optional<mode_t> newMode) {
    struct stat existing {};
    struct stat created {};
    if (::fstatat(folder.fd(), target.c_str(), &existing, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(existing.st_mode)) {
        if (::fchmod(fd, newMode ? *newMode : newFileMode()) != 0) {
            throwErrno();
        }
        return std::nullopt;
    }
    if (::fstat(fd, &created) != 0) {
        throwErrno();
    }
    std::optional<std::string> refused;
    if (created.st_uid != existing.st_uid || created.st_gid != existing.st_gid) {
        if (::fchown(fd, existing.st_uid, existing.st_gid) != 0 &&
            ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid) != 0) {
            refused = std::strerror(errno);
        }
    }
    // After the owner, which may clear the set-user and set-group bits.
    if (::fchmod(fd, existing.st_mode & 07777) != 0) {
        throwErrno();
    }
    return refused;
}

struct Replaced {
    FileIdentity identity;
    std::optional<std::string> ownershipRefused;
};

// Writes the new content beside the target and renames it over.
Replaced replace(const FolderHandle& folder, const std::string& target, std::string_view bytes,
                 Durability durability, std::optional<mode_t> newMode, SeedSource seed) {
    Replaced done;
    TemporaryFile temporary(folder, target, seed);
    done.ownershipRefused = giveModeAndOwnership(folder, target, temporary.fd(), newMode);
    writeAll(temporary.fd(), bytes);
    if (durability == Durability::FlushToDisk && ::fsync(temporary.fd()) != 0) {
        throwErrno();
    }
    const std::optional<FileIdentity> identity = FileIdentity::ofOpen(temporary.fd());
    if (!identity) {
        throwErrno();
    }
    done.identity = *identity;
    temporary.close();
    temporary.renameOver(target);
    return done;
}

// What is in doubt once the new content is in place, if anything, as the message says it.
std::optional<std::string> doubtsAfter(const Replaced& done, const FolderHandle& folder,
                                       std::string_view displayName, Durability durability) {
    std::vector<std::string> doubts;
    if (durability == Durability::FlushToDisk) {
        try {
            folder.flush();
        } catch (const std::system_error& error) {
            doubts.push_back("could not make sure the change reached the disk: " +
                             error.code().message());
        }
    }
    if (done.ownershipRefused) {
        doubts.push_back("could not keep its owner and group: " + *done.ownershipRefused);
    }
    if (doubts.empty()) {
        return std::nullopt;
    }
    std::string message = "Saved " + std::string(displayName) + ", but " + doubts.front();
    for (std::size_t i = 1; i < doubts.size(); ++i) {
        message += "; and " + doubts[i];
    }
    return message;
}

}  // namespace

FileIdentity replaceFileContentsIn(const FolderHandle& folder, const std::string& name,
                                   std::string_view displayName, std::string_view bytes,
                                   Durability durability, std::optional<mode_t> newMode,
                                   SeedSource seed) {
    Replaced done;
    try {
        done = replace(folder, name, bytes, durability, newMode, seed);
    } catch (...) {
        throw SaveError::couldNotSave(displayName);
    }
    // The new content is in place from here on; what follows is only in doubt.
    std::optional<std::string> doubt;
    try {
        doubt = doubtsAfter(done, folder, displayName, durability);
    } catch (...) {
        doubt = "Saved " + std::string(displayName) + ", but " + reasonForCurrentFailure();
    }
    if (doubt) {
        throw SaveError(*doubt, done.identity);
    }
    return done.identity;
}

FileIdentity replaceFileContents(const fs::path& path, std::string_view displayName,
                                 std::string_view bytes, Durability durability,
                                 std::optional<mode_t> newMode, SeedSource seed) {
    fs::path target;
    std::optional<FolderHandle> folder;
    try {
        target = resolveLinks(path);
        // The folder as the path names it, links and all; the file itself is never a link here.
        folder = FolderHandle::open(folderOf(target), FolderHandle::LinkAtPath::Follow);
    } catch (...) {
        throw SaveError::couldNotSave(displayName);
    }
    return replaceFileContentsIn(*folder, target.filename().string(), displayName, bytes,
                                 durability, newMode, seed);
}

unsigned systemSeed() {
    return std::random_device{}();
}

}  // namespace qlb
