#include "level_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "safe_file_writer.h"
#include "unique_fd.h"

namespace {

[[noreturn]] void failOn(const char* action) {
    throw std::runtime_error(std::string("Could not ") + action + " " +
                             std::string(kLevelFileName) + ": " + std::strerror(errno));
}

std::string readLevelFile() {
    const std::string name(kLevelFileName);
    UniqueFd file(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen()) {
        failOn("open");
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            failOn("read");
        }
        if (got == 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

void loadLevels(LevelStore& store, const LevelCountHandler& onCount,
                const LevelCellHandler& onCell) {
    parseLevels(readLevelFile(), kLevelFileName, store, onCount, onCell);
}

void saveLevels(const LevelStore& store, std::int16_t count) {
    replaceFileContents(kLevelFileName, kLevelFileName, formatLevels(store, count));
}
