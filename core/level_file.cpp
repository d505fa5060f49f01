/*
 * Reads the level file named kLevelFileName, from the working directory, whole into memory and
 * hands the text to parseLevels. Saving goes the other way, through formatLevels and
 * replaceFileContents. readLevelFile opens the file and readAll fills one string sized from fstat.
 * failOn turns the errno left by open or read into a LoadError that names the file and gives the
 * system's reason.
 */
#include "level_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "load_error.h"
#include "safe_file_writer.h"
#include "unique_fd.h"

namespace qlb {

namespace {

[[noreturn]] void failOn(const char* action) {
    const int error = errno;  // before building the message, which may allocate
    throw LoadError(std::string("Could not ") + action + " " + std::string(kLevelFileName) + ": " +
                    std::strerror(error));
}

// Room for the whole file and one byte more, so that it is read in place, and the end seen,
// without growing the buffer.
std::size_t bufferSizeFor(int fd) {
    struct stat info {};
    // A failed fstat or a size of 0, as for an empty file or a pipe, leaves only the spare 4096
    // bytes. A 10000-byte file gets 14096.
    const bool known = ::fstat(fd, &info) == 0 && info.st_size > 0;
    return (known ? static_cast<std::size_t>(info.st_size) : 0) + 4096;
}

std::string readAll(int fd) {
    std::string text(bufferSizeFor(fd), '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == text.size()) {
            // Only reached when more bytes arrive than fstat reported. The buffer doubles, so the
            // number of reads stays logarithmic in the growth.
            text.resize(text.size() * 2);
        }
        const ssize_t got = ::read(fd, text.data() + used, text.size() - used);
        // A read of 0 bytes is end of file, and the string is cut to the bytes actually read.
        if (got == 0) {
            text.resize(used);
            return text;
        }
        if (got > 0) {
            used += static_cast<std::size_t>(got);
        } else if (errno != EINTR) {
            failOn("read");
        }
    }
}

std::string readLevelFile() {
    const std::string name(kLevelFileName);
    UniqueFd file(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen()) {
        failOn("open");
    }
    return readAll(file.get());
}

}  // namespace

void loadLevels(LevelStore& store, LevelCountHandler onCount, LevelCellHandler onCell) {
    // The whole text is in memory before parsing starts, and the same name is passed so that parse
    // errors quote the file.
    parseLevels(readLevelFile(), kLevelFileName, store, onCount, onCell);
}

void saveLevels(const LevelStore& store, std::int16_t count) {
    replaceFileContents(kLevelFileName, kLevelFileName, formatLevels(store, count));
}

}  // namespace qlb
