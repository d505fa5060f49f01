#pragma once

#include <algorithm>

#include "cell.h"
#include "level.h"

namespace qlb {

// A rectangle of cells by its top-left cell and its size, one cell or more each way.
struct CellRect {
    int top;
    int left;
    int rows;
    int columns;

    // The rectangle with corners a and b, given in any order.
    static constexpr CellRect spanning(Cell a, Cell b) {
        return {std::min(a.row, b.row), std::min(a.column, b.column),
                std::max(a.row, b.row) - std::min(a.row, b.row) + 1,
                std::max(a.column, b.column) - std::min(a.column, b.column) + 1};
    }
    static constexpr CellRect wholeLevel() { return {0, 0, Level::kRows, Level::kColumns}; }

    constexpr Cell topLeft() const { return {top, left}; }
    constexpr Cell bottomRight() const { return {top + rows - 1, left + columns - 1}; }
    constexpr bool contains(Cell cell) const {
        return cell.row >= top && cell.row < top + rows && cell.column >= left &&
               cell.column < left + columns;
    }
    // The same size with its top-left at `at`, or as near it as keeps it inside the level.
    constexpr CellRect keptInside(Cell at) const {
        return {std::clamp(at.row, 0, Level::kRows - rows),
                std::clamp(at.column, 0, Level::kColumns - columns), rows, columns};
    }

    friend bool operator==(const CellRect&, const CellRect&) = default;
};

}  // namespace qlb
