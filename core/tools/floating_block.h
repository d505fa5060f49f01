#pragma once

#include <optional>

#include "cell.h"
#include "cell_block.h"
#include "cell_rect.h"
#include "level.h"

namespace qlb {

// A block of cells over a level and not yet part of it: pasted, or lifted out of the level to be
// moved. It lies wholly inside the level wherever it is put, and says what the level would hold
// with it placed where it is.
class FloatingBlock {
  public:
    // A pasted block with its top-left at `at`, or as near as keeps it inside the level.
    FloatingBlock(CellBlock block, Cell at);
    // The level's cells inside `cells`, lifted where they are: the place they leave becomes
    // Empty once they are placed, unless they are a copy.
    static FloatingBlock lifted(const Level& level, CellRect cells, bool copy);

    const CellBlock& block() const { return block_; }
    CellRect rect() const { return {at_.row, at_.column, block_.rows(), block_.columns()}; }

    // Moves its top-left to `at`, or as near as keeps it inside the level; false if it stayed.
    bool moveTo(Cell at);
    bool moveBy(int rows, int columns) { return moveTo({at_.row + rows, at_.column + columns}); }
    void flipLeftRight() { block_ = block_.flippedLeftRight(); }
    void flipTopBottom() { block_ = block_.flippedTopBottom(); }

    // The level as it would be with the block placed where it is now.
    Level placedOn(const Level& level) const;

  private:
    CellBlock block_;
    Cell at_;
    std::optional<CellRect> emptied_;  // where a lifted block leaves Empty cells
};

}  // namespace qlb
