/*
 * Times loading and saving a file that fills every level slot, each operation next to a floor:
 * reading the bytes and counting line ends, or one plain write of already formatted bytes. The
 * save is timed with its syncs and without them. Every benchmark holds a TemporaryFolder for its
 * whole run and sets up its file or store once, outside the timed loop.
 */
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "bench_levels.h"
#include "level_file.h"
#include "safe_file_writer.h"
#include "temporary_folder.h"
#include "unique_fd.h"

using namespace qlb;

namespace {

constexpr std::int16_t kFullCount = LevelStore::kLevelSlots;

UniqueFd openOrFail(const char* path, int flags) {
    // The 0666 mode only matters when O_CREAT is given, and the process umask narrows it.
    UniqueFd fd(::open(path, flags | O_CLOEXEC, 0666));
    if (!fd.isOpen()) {
        throw std::runtime_error(std::string("cannot open ") + path);
    }
    return fd;
}

// The least any loader must do: fetch the bytes and find the line ends.
std::size_t readAndCountLines(const char* path) {
    const UniqueFd file = openOrFail(path, O_RDONLY);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        throw std::runtime_error(std::string("cannot stat ") + path);
    }
    // The buffer is sized from fstat, so a single read call is expected to fetch the whole file; a
    // file whose last line has no '\n' counts one line fewer.
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    if (::read(file.get(), bytes.data(), bytes.size()) != info.st_size) {
        throw std::runtime_error("short read");
    }
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

// The plain save: the existing file emptied and the bytes handed to the system in one write.
void writeInOneGo(const char* path, const std::string& bytes) {
    const UniqueFd file = openOrFail(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (::write(file.get(), bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        throw std::runtime_error("short write");
    }
}

void loadFloor(benchmark::State& state) {
    TemporaryFolder folder;
    // Written once; the loop only reads it back.
    saveLevels(fullStore(), kFullCount);
    for (auto _ : state) {
        benchmark::DoNotOptimize(readAndCountLines("levels.qdl"));
    }
}

void loadLevelsFull(benchmark::State& state) {
    TemporaryFolder folder;
    saveLevels(fullStore(), kFullCount);
    LevelStore store;
    for (auto _ : state) {
        // Both callbacks do nothing, and the same store is refilled on every iteration, so only
        // the load itself is timed.
        loadLevels(
            store, [](std::int16_t) {}, [](int, int, int) {});
        benchmark::DoNotOptimize(store);
    }
}

void saveFloor(benchmark::State& state) {
    TemporaryFolder folder;
    // Formatted once, so this floor times the write alone, while saveLevels formats on every call.
    const std::string bytes = formatLevels(fullStore(), kFullCount);
    for (auto _ : state) {
        writeInOneGo("levels.qdl", bytes);
    }
}

void saveLevelsFlushed(benchmark::State& state) {
    TemporaryFolder folder;
    const LevelStore store = fullStore();
    for (auto _ : state) {
        saveLevels(store, kFullCount);
    }
}

// saveLevels less the two syncs: the same formatting, temporary file and rename.
void saveLevelsUnflushed(benchmark::State& state) {
    TemporaryFolder folder;
    const LevelStore store = fullStore();
    for (auto _ : state) {
        replaceFileContents(kLevelFileName, kLevelFileName, formatLevels(store, kFullCount),
                            Durability::LeaveToSystem);
    }
}

// Wall-clock time, because time spent waiting on the disk does not show up as CPU time.
BENCHMARK(loadFloor)->Name("load/floor")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(loadLevelsFull)->Name("load/loadLevels")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(saveFloor)->Name("save/floor")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(saveLevelsFlushed)->Name("save/saveLevels")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(saveLevelsUnflushed)
    ->Name("save/saveLevels-no-flush")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
