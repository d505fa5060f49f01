#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "level_canvas.h"
#include "level_store.h"

namespace qlb {

// The cells whose areas a straight pointer movement passes through, in order from its start to
// its end, counting only the part of it strictly inside the painting bounds: the first cell is
// the start's own, or the one where the movement enters the bounds, and the last the end's own,
// or the one where it leaves them. A point on a line between cells belongs to the cell
// pointerCell gives it. Through the exact corner of four cells the path goes straight to the
// diagonally opposite cell: the two cells that only touch the corner are not on it.
class CellPath {
  public:
    // A path never turns back, so it meets each row and each column once at most.
    static constexpr std::size_t kMostCells = LevelStore::kRows + LevelStore::kColumns - 1;

    // A start or end that is not finite gives no cells.
    CellPath(double fromX, double fromY, double toX, double toY);

    std::span<const Cell> cells() const { return {cells_.data(), count_}; }

  private:
    void walk(double fromX, double fromY, double toX, double toY);
    void add(Cell cell) { cells_[count_++] = cell; }

    std::array<Cell, kMostCells> cells_{};
    std::size_t count_ = 0;
};

}  // namespace qlb
