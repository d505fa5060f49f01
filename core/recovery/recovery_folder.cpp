#include "recovery_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "copy_lock.h"
#include "failure_reason.h"
#include "file_kind.h"
#include "hex_digits.h"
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
    return hexText(hash, 16);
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
std::optional<RecoveredLevels> readCopy(const FolderHandle& folder, const fs::path& copy) {
    const UniqueFd fd = folder.openFile(copy.filename(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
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
void examine(const FolderHandle& folder, const fs::path& copy, const fs::path& file,
             FoundCopies& found) {
    try {
        if (CopyLock::isHeld(folder, RecoveryFolder::lockNameOf(copy.filename()))) {
            return;
        }
    } catch (...) {
        const std::string reason =
            "could not tell whether its editor is still running: " + reasonForCurrentFailure();
        found.unreadable.push_back({copy, unreadable(copy, reason).what()});
        return;
    }
    try {
        std::optional<RecoveredLevels> levels = readCopy(folder, copy);
        if (levels && levels->origin.levelFile == file) {
            found.offered.push_back({copy, std::move(*levels)});
        }
    } catch (const LoadError& failure) {
        found.unreadable.push_back({copy, failure.what()});
    }
}

SaveError folderFailure(const fs::path& folder, const std::string& reason) {
    return SaveError("Could not keep recovery copies in " + folder.string() + ": " + reason);
}

// Opens the recovery folder at path, refusing a symbolic link there and a folder that another
// user owns, whose copies could be anyone's; none when nothing is there. Fails with
// std::system_error, or std::runtime_error for a link or another's folder.
std::optional<FolderHandle> openRefusingLink(const fs::path& path) {
    std::optional<FolderHandle> folder;
    try {
        folder = FolderHandle::open(path, FolderHandle::LinkAtPath::Refuse);
    } catch (const std::system_error& failure) {
        // O_NOFOLLOW with O_DIRECTORY says "not a directory" of a link to one.
        struct stat info {};
        const bool refused = failure.code() == std::errc::not_a_directory ||
                             failure.code() == std::errc::too_many_symbolic_link_levels;
        if (refused && ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
            throw std::runtime_error(
                "it is a symbolic link, and recovery copies are kept only in a folder of their "
                "own");
        }
        if (refused && ::lstat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
            throw std::runtime_error("it is not a folder");
        }
        if (failure.code() == std::errc::no_such_file_or_directory) {
            return std::nullopt;
        }
        throw;
    }
    // Checked on what was opened, whatever is at the path by now.
    if (folder->status().st_uid != ::geteuid()) {
        throw std::runtime_error("the folder belongs to another user");
    }
    return folder;
}

// Renames from to `to`; false when nothing is at from.
bool renameIfThere(const FolderHandle& folder, const std::string& from, const std::string& to) {
    try {
        folder.rename(from, to);
        return true;
    } catch (const std::system_error& failure) {
        if (failure.code() != std::errc::no_such_file_or_directory) {
            throw;
        }
        return false;
    }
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

FolderHandle RecoveryFolder::prepare() const {
    // Parents first, so that every folder this makes, not only the last, is private.
    fs::path made;
    for (const fs::path& part : path_) {
        made /= part;
        makeFolder(made, path_);
    }
    try {
        std::optional<FolderHandle> folder = openRefusingLink(path_);
        if (!folder) {
            throw std::system_error(ENOENT, std::generic_category());
        }
        if ((folder->status().st_mode & 07777) != 0700) {
            folder->changeMode(0700);
        }
        return *folder;
    } catch (...) {
        throw folderFailure(path_, reasonForCurrentFailure());
    }
}

fs::path RecoveryFolder::levelFilePath(const fs::path& levelFile) {
    return fs::absolute(levelFile).lexically_normal();
}

std::string RecoveryFolder::copyNameFor(const fs::path& levelFile, std::string_view unique) {
    const fs::path file = levelFilePath(levelFile);
    return nameForHumans(file) + "-" + hashOf(file) + "-" + std::string(unique) +
           std::string(kCopyEnding);
}

std::string RecoveryFolder::lockNameOf(const std::string& copyName) {
    return fs::path(copyName).replace_extension(kLockEnding).native();
}

fs::path RecoveryFolder::lockPathOf(const fs::path& copy) {
    return copy.parent_path() / lockNameOf(copy.filename());
}

std::optional<FolderHandle> RecoveryFolder::openExisting() const {
    return openRefusingLink(path_);
}

FoundCopies RecoveryFolder::find(const fs::path& levelFile) const {
    const fs::path file = levelFilePath(levelFile);
    const std::string hash = hashOf(file);
    FoundCopies found;
    try {
        const std::optional<FolderHandle> folder = openExisting();
        for (const std::string& name : folder ? folder->names() : std::vector<std::string>{}) {
            if (isCopyNameFor(name, hash)) {
                examine(*folder, path_ / name, file, found);
            }
        }
    } catch (const LoadError&) {
        throw;
    } catch (...) {
        throw LoadError("Could not look for recovery copies in " + path_.string() + ": " +
                        reasonForCurrentFailure());
    }
    std::sort(found.offered.begin(), found.offered.end(), [](const auto& a, const auto& b) {
        return a.levels.origin.madeAt != b.levels.origin.madeAt
                   ? a.levels.origin.madeAt > b.levels.origin.madeAt
                   : a.path < b.path;
    });
    return found;
}

TakenCopy RecoveryFolder::discard(const fs::path& copy) const {
    const std::string failing = "Could not delete recovery copy ";
    std::optional<FolderHandle> folder;
    try {
        folder = openExisting();
    } catch (...) {
        throw SaveError(failing + copy.string() + ": " + reasonForCurrentFailure());
    }
    return folder ? takeOffered(*folder, copy.filename(), std::nullopt, failing) : TakenCopy::Gone;
}

TakenCopy RecoveryFolder::discardUnreadable(const fs::path& copy) const {
    const std::string failing = "Could not delete recovery copy ";
    try {
        const std::optional<FolderHandle> folder = openExisting();
        if (!folder) {
            return TakenCopy::Gone;
        }
        // Lock files are regular files: anything else at the name is no editor's lock.
        const std::string lock = lockNameOf(copy.filename());
        if (const auto there = folder->statusOf(lock); there && !S_ISREG(there->st_mode)) {
            folder->remove(lock);
        }
        return takeOffered(*folder, copy.filename(), std::nullopt, failing);
    } catch (const SaveError&) {
        throw;
    } catch (...) {
        throw SaveError(failing + copy.string() + ": " + reasonForCurrentFailure());
    }
}

TakenCopy RecoveryFolder::takeOffered(const FolderHandle& folder, const std::string& copyName,
                                      const std::optional<std::string>& to,
                                      std::string_view failing) {
    try {
        std::optional<CopyLock> lock = CopyLock::tryTake(folder, lockNameOf(copyName));
        const auto giveUpAt = std::chrono::steady_clock::now() + kBusyWait;
        while (!lock && std::chrono::steady_clock::now() < giveUpAt) {
            std::this_thread::sleep_for(kBusyWait / 50);
            lock = CopyLock::tryTake(folder, lockNameOf(copyName));
        }
        if (!lock) {
            return TakenCopy::Busy;
        }
        const bool taken = to ? renameIfThere(folder, copyName, *to) : folder.remove(copyName);
        lock->removeFile();
        return taken ? TakenCopy::Taken : TakenCopy::Gone;
    } catch (...) {
        throw SaveError(std::string(failing) + (folder.path() / copyName).string() + ": " +
                        reasonForCurrentFailure());
    }
}

}  // namespace qlb
