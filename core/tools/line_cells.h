#pragma once

#include <vector>

#include "cell.h"

namespace qlb {

// The cells of a straight line from `from` to `to`, both included, in that order: one cell for
// each row or column of the longer side, each a neighbour (sideways or diagonal) of the one
// before. The cells are those nearest the line's centre; where two are equally near, the lower
// row or column is taken, so that the line from `to` back to `from` covers the same cells. The
// cells may lie outside the level: the caller keeps what it can use.
std::vector<Cell> lineCells(Cell from, Cell to);

}  // namespace qlb
