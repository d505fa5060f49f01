#pragma once

#include <cstddef>
#include <vector>

#include "cell_rect.h"
#include "level.h"

namespace qlb {

// The values of a rectangle of cells, apart from any level: what is copied, cut, flipped, moved
// and pasted. It is 1 … Level::kRows rows of 1 … Level::kColumns values, foreign values included.
class CellBlock {
  public:
    // rows × columns Empty cells; a size outside the level's throws std::invalid_argument.
    CellBlock(int rows, int columns);
    // The cells of level inside cells, which lies inside the level.
    static CellBlock copiedFrom(const Level& level, CellRect cells);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    CellKind get(int row, int column) const { return values_[index(row, column)]; }
    void set(int row, int column, CellKind value) { values_[index(row, column)] = value; }

    CellBlock flippedLeftRight() const;
    CellBlock flippedTopBottom() const;

    friend bool operator==(const CellBlock&, const CellBlock&) = default;

  private:
    // Checked, as Level's cells are: a cell outside the block is a fault of the caller's.
    std::size_t index(int row, int column) const {
        if (static_cast<unsigned>(row) >= static_cast<unsigned>(rows_) ||
            static_cast<unsigned>(column) >= static_cast<unsigned>(columns_)) {
            failIndex(row, column);
        }
        return static_cast<std::size_t>(row * columns_ + column);
    }
    [[noreturn]] void failIndex(int row, int column) const;

    int rows_;
    int columns_;
    std::vector<CellKind> values_;
};

}  // namespace qlb
