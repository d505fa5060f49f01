/*
 * Builds each block operation's result on a copy of the level: a flip copies the rectangle into a
 * CellBlock, flips that and writes it back over the same rectangle.
 */
#include "block_transforms.h"

#include <utility>

namespace qlb {

Level withBlock(Level level, const CellBlock& block, Cell at) {
    for (int row = 0; row < block.rows(); ++row) {
        for (int column = 0; column < block.columns(); ++column) {
            // Every block cell is written, Empty ones included; a block reaching past the level
            // throws from Level::set, which leaves the caller's level untouched, since this one is
            // a copy.
            level.set(at.row + row, at.column + column, block.get(row, column));
        }
    }
    return level;
}

Level cleared(Level level, CellRect cells) {
    // A new CellBlock holds only Empty cells, so writing it clears the rectangle.
    return withBlock(std::move(level), CellBlock(cells.rows, cells.columns), cells.topLeft());
}

Level flippedLeftRight(const Level& level, CellRect cells) {
    return withBlock(level, CellBlock::copiedFrom(level, cells).flippedLeftRight(),
                     cells.topLeft());
}

Level flippedTopBottom(const Level& level, CellRect cells) {
    return withBlock(level, CellBlock::copiedFrom(level, cells).flippedTopBottom(),
                     cells.topLeft());
}

}  // namespace qlb
