#pragma once

#include "level.h"

namespace qlb {

// Each cell a value of its own, most of them values other than the four kinds, so that any cell
// a transform puts in the wrong place shows; a transform moves foreign values like any other.
inline CellKind numberOf(int row, int column) {
    return static_cast<CellKind>(row * Level::kColumns + column - 600);
}

inline Level numberedLevel() {
    Level level;
    for (int row = 0; row < Level::kRows; ++row) {
        for (int column = 0; column < Level::kColumns; ++column) {
            level.set(row, column, numberOf(row, column));
        }
    }
    return level;
}

}  // namespace qlb
