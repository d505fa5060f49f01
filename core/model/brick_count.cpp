/*
 * Counts a level's Solid, Explosive and Strong cells by reading every cell of it in the store, and
 * writes the three counts as one line of text.
 */
#include "brick_count.h"

namespace qlb {

BrickCount BrickCount::of(const LevelStore& store, int level) {
    BrickCount count;
    for (int row = 0; row < LevelStore::kRows; ++row) {
        for (int column = 0; column < LevelStore::kColumns; ++column) {
            switch (store.get(level, row, column)) {
                case kSolid:
                    ++count.solid;
                    break;
                case kExplosive:
                    ++count.explosive;
                    break;
                case kStrong:
                    ++count.strong;
                    break;
                default:
                    break;  // Empty and values that are no kind are no bricks
            }
        }
    }
    return count;
}

std::string BrickCount::text() const {
    // All three kinds always appear, in this order and zero counts included, as in "0 Solid, 2
    // Explosive, 5 Strong".
    return std::to_string(solid) + " Solid, " + std::to_string(explosive) + " Explosive, " +
           std::to_string(strong) + " Strong";
}

}  // namespace qlb
