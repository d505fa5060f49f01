/*
 * Makes, moves and places a block over a level, keeping it inside by clamping its rectangle.
 */
#include "floating_block.h"

#include <utility>

#include "block_transforms.h"

namespace qlb {

FloatingBlock::FloatingBlock(CellBlock block, Cell at)
    : block_(std::move(block)),
      at_(CellRect{0, 0, block_.rows(), block_.columns()}.keptInside(at).topLeft()) {}

FloatingBlock FloatingBlock::lifted(const Level& level, CellRect cells, bool copy) {
    FloatingBlock block(CellBlock::copiedFrom(level, cells), cells.topLeft());
    if (!copy) {
        // Only a move records the place to clear; placedOn clears it before drawing, so where
        // source and destination overlap, the block's cells win.
        block.emptied_ = cells;
    }
    return block;
}

bool FloatingBlock::moveTo(Cell at) {
    const Cell kept = rect().keptInside(at).topLeft();
    const bool moved = kept != at_;
    at_ = kept;
    return moved;
}

Level FloatingBlock::placedOn(const Level& level) const {
    return withBlock(emptied_ ? cleared(level, *emptied_) : level, block_, at_);
}

}  // namespace qlb
