#include <cstdio>
#include <exception>

#include "bench_levels.h"
#include "level_file.h"

using namespace qlb;

// Writes the benchmarks' full file of 21 levels as levels.qdl into the working folder.
int main() {
    try {
        saveLevels(fullStore(), LevelStore::kLevelSlots);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
