#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "cell_change.h"
#include "level_store.h"

namespace qlb {

// The cells one stroke has painted on one level so far, each once, in the order first painted:
// the value it held before the stroke and the last value painted over it.
class StrokeRecord {
  public:
    int level() const { return level_; }
    std::span<const CellChange> cells() const { return cells_; }
    // Whether any cell now holds another value than before the stroke.
    bool changedAny() const;

    // A cell of the used area of level().
    void paint(int row, int column, CellKind before, CellKind after);
    // Forgets every cell, keeping the room they took, and goes on with a stroke on level.
    void restart(int level);

  private:
    static std::size_t slot(int row, int column) {
        return static_cast<std::size_t>(row * LevelStore::kColumns + column);
    }

    std::vector<CellChange> cells_;
    // For each cell of the used area, 1 + its index in cells_, or 0 while it is unpainted.
    std::array<std::uint16_t, LevelStore::kRows * LevelStore::kColumns> positions_{};
    int level_ = 0;
};

}  // namespace qlb
