/*
 * Fills a LevelStore cell by cell, level by level, row by row, from one linear congruential state,
 * so equal arguments give equal levels.
 */
#include "seeded_levels.h"

namespace qlb {

LevelStore seededLevels(std::uint32_t seed, int levels, std::span<const CellKind> kinds) {
    LevelStore store;
    std::uint32_t state = seed;
    for (int level = 0; level < levels; ++level) {
        for (int row = 0; row < LevelStore::kRows; ++row) {
            for (int column = 0; column < LevelStore::kColumns; ++column) {
                // Unsigned arithmetic wraps modulo 2^32, and the low bits of such a generator
                // repeat quickly, so the pick uses state >> 16.
                state = state * 1103515245u + 12345u;
                store.set(level, row, column, kinds[(state >> 16) % kinds.size()]);
            }
        }
    }
    return store;
}

}  // namespace qlb
