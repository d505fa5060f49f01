#pragma once

#include <ostream>

#include "level_canvas.h"

// How GoogleTest prints a cell in a failure message, the same in every test that compares cells.
namespace qlb::LevelCanvas {
inline void PrintTo(const Cell& cell, std::ostream* out) {
    *out << "(" << cell.row << ", " << cell.column << ")";
}
}  // namespace qlb::LevelCanvas
