#pragma once

#include <array>
#include <cstddef>

#include "level_store.h"

namespace qlb {

// The used area of one level as a value: 40 rows of 31 cells, foreign values included. What a
// level operation moves, the clipboard carries and an undo step keeps.
class Level {
  public:
    static constexpr int kRows = LevelStore::kRows;
    static constexpr int kColumns = LevelStore::kColumns;

    CellKind get(int row, int column) const { return cells_[index(row, column)]; }
    void set(int row, int column, CellKind value) { cells_[index(row, column)] = value; }

    friend bool operator==(const Level&, const Level&) = default;

  private:
    // Checked: a cell outside the used area is a fault of the caller's. Inline, as fills and
    // flips come here for every cell.
    static std::size_t index(int row, int column) {
        if (static_cast<unsigned>(row) >= kRows || static_cast<unsigned>(column) >= kColumns) {
            failIndex(row, column);
        }
        return static_cast<std::size_t>(row * kColumns + column);
    }
    [[noreturn]] static void failIndex(int row, int column);

    std::array<CellKind, static_cast<std::size_t>(kRows* kColumns)> cells_{};
};

}  // namespace qlb
