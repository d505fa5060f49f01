#include "bench_levels.h"

#include <cstdint>

namespace qlb {

LevelStore fullStore() {
    LevelStore store;
    std::uint32_t state = 12345;
    for (int level = 0; level < LevelStore::kLevelSlots; ++level) {
        for (int row = 0; row < LevelStore::kRows; ++row) {
            for (int column = 0; column < LevelStore::kColumns; ++column) {
                state = state * 1103515245u + 12345u;
                const std::uint32_t pick = (state >> 16) % 6;
                store.set(level, row, column, static_cast<CellKind>(pick < 3 ? 0 : pick - 2));
            }
        }
    }
    return store;
}

}  // namespace qlb
