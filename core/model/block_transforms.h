#pragma once

#include "cell.h"
#include "cell_block.h"
#include "cell_rect.h"
#include "level.h"

namespace qlb {

// What the operations on a block of a level's cells make of the level. Every rectangle and block
// lies inside the level; a cell outside it throws std::out_of_range.

// The level with block's values over the cells from `at` on, Empty ones too.
Level withBlock(Level level, const CellBlock& block, Cell at);
// The level with the cells Empty.
Level cleared(Level level, CellRect cells);
// The level with the cells mirrored in place about the rectangle's middle column, or turned
// upside down within it.
Level flippedLeftRight(const Level& level, CellRect cells);
Level flippedTopBottom(const Level& level, CellRect cells);

}  // namespace qlb
