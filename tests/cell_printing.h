#pragma once

#include <algorithm>
#include <ostream>
#include <tuple>
#include <vector>

#include "level_canvas.h"

// How GoogleTest prints a cell in a failure message, the same in every test that compares cells,
// and the order such tests compare cells in.
namespace qlb::LevelCanvas {
inline void PrintTo(const Cell& cell, std::ostream* out) {
    *out << "(" << cell.row << ", " << cell.column << ")";
}
}  // namespace qlb::LevelCanvas

namespace qlb {
// The cells row by row, to compare lists given in any order.
inline std::vector<Cell> sortedCells(std::vector<Cell> cells) {
    std::sort(cells.begin(), cells.end(),
              [](Cell x, Cell y) { return std::tie(x.row, x.column) < std::tie(y.row, y.column); });
    return cells;
}
}  // namespace qlb
