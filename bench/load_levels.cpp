#include <cstdint>
#include <exception>
#include <iostream>

#include "level_file.h"

using namespace qlb;

// Loads levels.qdl from the working folder and ends: a whole process whose peak memory is that
// of a load.
int main() {
    try {
        LevelStore store;
        std::int16_t count = 0;
        loadLevels(
            store, [&](std::int16_t n) { count = n; }, [](int, int, int) {});
        return count > 0 ? 0 : 1;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
