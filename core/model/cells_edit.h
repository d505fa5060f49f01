#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "cell.h"
#include "cell_change.h"
#include "level_change.h"
#include "level_set.h"

namespace qlb {

// Cells of one level changed, each from its value before to its value after: a stroke, or a
// level pasted over the one shown.
class CellsEdit {
  public:
    // Keeps only the cells whose value changed.
    CellsEdit(int level, std::span<const CellChange> cells);
    // The cells of level that differ from replacement, as replacing it makes them.
    static CellsEdit replacing(const LevelSet& levels, int level, const Level& replacement);
    // The cells of level that painting these cells with kind changes.
    static CellsEdit painting(const LevelSet& levels, int level, std::span<const Cell> cells,
                              CellKind kind);

    bool changesNothing() const { return cells_.empty(); }
    int level() const { return level_; }
    std::span<const CellChange> cells() const { return cells_; }

    LevelChange apply(LevelSet& levels) const { return put(levels, &CellChange::after); }
    LevelChange revert(LevelSet& levels) const { return put(levels, &CellChange::before); }
    std::size_t heapBytes() const { return cells_.capacity() * sizeof(CellChange); }

  private:
    LevelChange put(LevelSet& levels, CellKind CellChange::*value) const;

    int level_;
    std::vector<CellChange> cells_;
};

}  // namespace qlb
