/*
 * Fills every cell of every level slot from a linear congruential sequence started at the seed.
 */
#include "patterned_levels.h"

namespace qlb {

LevelStore patternedLevels(unsigned seed) {
    LevelStore store;
    unsigned state = seed;
    for (int level = 0; level < LevelStore::kLevelSlots; ++level) {
        for (int row = 0; row < LevelStore::kRows; ++row) {
            for (int column = 0; column < LevelStore::kColumns; ++column) {
                state = state * 1103515245u + 12345u;
                // Bits 16 and up, taken mod 4, pick one of four kinds.
                store.set(level, row, column, static_cast<CellKind>((state >> 16) % 4));
            }
        }
    }
    return store;
}

}  // namespace qlb
