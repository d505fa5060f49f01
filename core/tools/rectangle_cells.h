#pragma once

#include <vector>

#include "cell.h"

namespace qlb {

// The border of the rectangle with corners `a` and `b`, given in any order, each cell once:
// clockwise from the top left corner, or a single row left to right, or a single column top to
// bottom.
std::vector<Cell> rectangleOutline(Cell a, Cell b);

// Every cell of the same rectangle, row by row from the top, each row left to right.
std::vector<Cell> filledRectangle(Cell a, Cell b);

}  // namespace qlb
