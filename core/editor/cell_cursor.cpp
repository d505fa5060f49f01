/*
 * Moves the keyboard's cell by clamped steps and names it in words, counting rows and columns from
 * 1.
 */
#include "cell_cursor.h"

#include <algorithm>

namespace qlb {

void CellCursor::move(int rows, int columns) {
    // Row 0 moved by −1 stays 0.
    cell_.row = std::clamp(cell_.row + rows, 0, LevelStore::kRows - 1);
    cell_.column = std::clamp(cell_.column + columns, 0, LevelStore::kColumns - 1);
}

std::string CellCursor::describe(CellKind kind) const {
    return "row " + std::to_string(cell_.row + 1) + ", column " + std::to_string(cell_.column + 1) +
           ": " + kindName(kind);
}

}  // namespace qlb
