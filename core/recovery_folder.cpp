#include "recovery_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "copy_lock.h"
#include "failure_reason.h"
#include "load_error.h"
#include "save_error.h"
#include "unique_fd.h"

namespace qlb {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kProgramFolder = "quandrel-level-builder";
constexpr std::string_view kCopyEnding = ".qdl";
constexpr std::string_view kLockEnding = ".lock";
constexpr std::size_t kNameForHumansLimit = 40;
// Far more than the largest copy this editor writes: 21 levels and a path of PATH_MAX bytes,
// each percent-encoded, take some 220 KB.
constexpr off_t kLargestCopy = 4 * 1024 * 1024;

bool isAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

// FNV-1a: the same for the same path in every build, unlike std::hash.
std::string hashOf(const fs::path& levelFile) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : levelFile.native()) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4) {
        text[static_cast<std::size_t>(i)] = kHex[hash & 0xf];
    }
    return text;
}

// The level file's name, in letters that read the same in any file manager.
std::string nameForHumans(const fs::path& levelFile) {
    std::string name = levelFile.filename().native().substr(0, kNameForHumansLimit);
    for (char& c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        c = plain ? c : '_';
    }
    return name;
}

// Whether a name in the folder is a copy of the level file whose path has this hash: the hash
// is the third part from the end, before the editor's process id and random part.
bool isCopyNameFor(std::string_view name, std::string_view hash) {
    if (!name.ends_with(kCopyEnding)) {
        return false;
    }
    name.remove_suffix(kCopyEnding.size());
    for (int part = 0; part < 2; ++part) {
        const std::size_t dash = name.rfind('-');
        if (dash == std::string_view::npos) {
            return false;
        }
        name = name.substr(0, dash);
    }
    return name.ends_with("-" + std::string(hash));
}

LoadError unreadable(const fs::path& copy, const std::string& reason) {
    return LoadError("Could not read recovery copy " + copy.string() + ": " + reason);
}

std::string readWhole(int fd, const fs::path& copy) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        throw unreadable(copy, std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        throw unreadable(copy, "it is not a regular file");
    }
    if (info.st_size > kLargestCopy) {
        throw unreadable(copy, "it is larger than any recovery copy");
    }
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw unreadable(copy, std::strerror(errno));
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

// The copy's levels and origin; empty when the copy is no longer there, taken by another editor.
std::optional<RecoveredLevels> readCopy(const fs::path& copy) {
    const UniqueFd fd(
        ::open(copy.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.isOpen()) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        throw unreadable(copy, std::strerror(errno));
    }
    return parseRecoveryCopy(readWhole(fd.get(), copy), copy);
}

// Adds a copy named for file to found, unless its editor is running or it says it is of
// another file whose path has the same hash.
void examine(const fs::path& copy, const fs::path& file, FoundCopies& found) {
    try {
        if (CopyLock::isHeld(RecoveryFolder::lockPathOf(copy))) {
            return;
        }
        std::optional<RecoveredLevels> levels = readCopy(copy);
        if (levels && levels->origin.levelFile == file) {
            found.offered.push_back({copy, std::move(*levels)});
        }
    } catch (const std::system_error& failure) {
        const std::string reason =
            "could not tell whether its editor is still running: " + reasonForCurrentFailure();
        found.unreadable.push_back({copy, unreadable(copy, reason).what()});
    } catch (const LoadError& failure) {
        found.unreadable.push_back({copy, failure.what()});
    }
}

SaveError folderFailure(const fs::path& folder, const std::string& reason) {
    return SaveError("Could not keep recovery copies in " + folder.string() + ": " + reason);
}

// Makes part, the recovery folder or one of its parents, unless there is one.
void makeFolder(const fs::path& part, const fs::path& folder) {
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
        throw folderFailure(folder, std::strerror(errno));
    }
}

}  // namespace

std::optional<fs::path> defaultRecoveryFolder(const char* xdgStateHome, const char* home) {
    if (isAbsolute(xdgStateHome)) {
        return fs::path(xdgStateHome) / kProgramFolder;
    }
    if (isAbsolute(home)) {
        return fs::path(home) / ".local" / "state" / kProgramFolder;
    }
    return std::nullopt;
}

void RecoveryFolder::prepare() const {
    // Parents first, so that every folder this makes, not only the last, is private.
    fs::path made;
    for (const fs::path& part : path_) {
        made /= part;
        makeFolder(made, path_);
    }
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0) {
        throw folderFailure(path_, std::strerror(errno));
    }
    if (!S_ISDIR(info.st_mode)) {
        throw folderFailure(path_, "it is not a folder");
    }
    if (info.st_uid != ::geteuid()) {
        throw folderFailure(path_, "the folder belongs to another user");
    }
    if ((info.st_mode & 07777) != 0700 && ::chmod(path_.c_str(), 0700) != 0) {
        throw folderFailure(path_, std::strerror(errno));
    }
}

fs::path RecoveryFolder::levelFilePath(const fs::path& levelFile) {
    return fs::absolute(levelFile).lexically_normal();
}

fs::path RecoveryFolder::copyPathFor(const fs::path& levelFile, std::string_view unique) const {
    const fs::path file = levelFilePath(levelFile);
    return path_ / (nameForHumans(file) + "-" + hashOf(file) + "-" + std::string(unique) +
                    std::string(kCopyEnding));
}

fs::path RecoveryFolder::lockPathOf(const fs::path& copy) {
    return fs::path(copy).replace_extension(kLockEnding);
}

FoundCopies RecoveryFolder::find(const fs::path& levelFile) const {
    const fs::path file = levelFilePath(levelFile);
    const std::string hash = hashOf(file);
    FoundCopies found;
    std::error_code error;
    fs::directory_iterator entries(path_, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::path copy = entries->path();
        if (!isCopyNameFor(copy.filename().native(), hash)) {
            continue;
        }
        examine(copy, file, found);
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        throw LoadError("Could not look for recovery copies in " + path_.string() + ": " +
                        error.message());
    }
    std::sort(found.offered.begin(), found.offered.end(), [](const auto& a, const auto& b) {
        return a.levels.origin.madeAt != b.levels.origin.madeAt
                   ? a.levels.origin.madeAt > b.levels.origin.madeAt
                   : a.path < b.path;
    });
    return found;
}

bool RecoveryFolder::discard(const fs::path& copy) const {
    return takeOffered(copy, std::nullopt, "Could not delete recovery copy ");
}

bool RecoveryFolder::takeOffered(const fs::path& copy, const std::optional<fs::path>& to,
                                 std::string_view failing) {
    try {
        const std::optional<CopyLock> lock = CopyLock::tryTake(lockPathOf(copy));
        if (!lock) {
            return false;
        }
        const bool taken = (to ? ::rename(copy.c_str(), to->c_str()) : ::unlink(copy.c_str())) == 0;
        if (!taken && errno != ENOENT) {
            throw std::system_error(errno, std::generic_category());
        }
        lock->removeFile();
        return taken;
    } catch (const std::system_error&) {
        throw SaveError(std::string(failing) + copy.string() + ": " + reasonForCurrentFailure());
    }
}

}  // namespace qlb
