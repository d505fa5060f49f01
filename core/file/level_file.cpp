#include "level_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

#include "failure_reason.h"
#include "file_kind.h"
#include "load_error.h"
#include "safe_file_writer.h"
#include "save_error.h"
#include "unique_fd.h"

namespace qlb {

namespace {

LoadError failure(const char* action, const std::filesystem::path& file,
                  const std::string& reason) {
    return LoadError(std::string("Could not ") + action + " " + displayName(file) + ": " + reason);
}

[[noreturn]] void failOn(const char* action, const std::filesystem::path& file) {
    const int error = errno;  // before building the message, which may allocate
    throw failure(action, file, std::strerror(error));
}

// Refuses a level file that is not a regular file, naming what it is.
void refuseUnlessRegular(const std::filesystem::path& file, const struct stat& info) {
    if (S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        failOn("read", file);
    }
    if (!S_ISREG(info.st_mode)) {
        throw failure("read", file, notRegularFile("it", info.st_mode));
    }
}

// Opens the level file without waiting on it (a named pipe would block until written to) and
// makes sure it is a regular file before anything is read. A device or a socket is refused
// before it is opened at all.
UniqueFd openLevelFile(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        refuseUnlessRegular(path, info);
    }
    UniqueFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.isOpen()) {
        const int error = errno;
        // The folder is easily not the one the user thinks of, as when started from a desktop
        // entry in the home folder.
        std::error_code unknown;
        const std::filesystem::path folder = std::filesystem::absolute(path, unknown).parent_path();
        throw LoadError("Could not open " + displayName(path) +
                        (unknown ? "" : " in " + folder.string()) + ": " + std::strerror(error));
    }
    // Again on what was opened, in case the name changed hands in between.
    if (::fstat(file.get(), &info) != 0) {
        failOn("read", path);
    }
    refuseUnlessRegular(path, info);
    return file;
}

std::size_t readSome(int fd, char* into, std::size_t room, const std::filesystem::path& path) {
    for (;;) {
        const ssize_t got = ::read(fd, into, room);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            failOn("read", path);
        }
    }
}

}  // namespace

std::string displayName(const std::filesystem::path& file) {
    return file.filename().string();
}

FileIdentity loadLevels(const std::filesystem::path& path, LevelStore& store,
                        LevelCountHandler onCount, LevelCellHandler onCell) {
    return loadLevels(path, store, onCount, onCell, [](std::string_view, LevelTextSource) {});
}

FileIdentity loadLevels(const std::filesystem::path& path, LevelStore& store,
                        LevelCountHandler onCount, LevelCellHandler onCell, LevelTextRest onRest) {
    try {
        const UniqueFd file = openLevelFile(path);
        const std::optional<FileIdentity> identity = FileIdentity::ofOpen(file.get());
        if (!identity) {
            failOn("read", path);
        }
        auto source = [&file, &path](char* into, std::size_t room) {
            return readSome(file.get(), into, room, path);
        };
        parseLevels(source, displayName(path), store, onCount, onCell, onRest);
        return *identity;
    } catch (const std::bad_alloc&) {
        throw failure("read", path, reasonForCurrentFailure());
    } catch (const std::system_error&) {
        throw failure("read", path, reasonForCurrentFailure());
    }
}

FileIdentity loadLevels(LevelStore& store, LevelCountHandler onCount, LevelCellHandler onCell) {
    return loadLevels(kLevelFileName, store, onCount, onCell);
}

FileIdentity saveLevels(const std::filesystem::path& file, const LevelStore& store,
                        std::int16_t count) {
    std::string bytes;
    try {
        bytes = formatLevels(store, count);
    } catch (...) {
        throw SaveError::couldNotSave(displayName(file));
    }
    return replaceFileContents(file, displayName(file), bytes);
}

FileIdentity saveLevels(const LevelStore& store, std::int16_t count) {
    return saveLevels(kLevelFileName, store, count);
}

}  // namespace qlb
