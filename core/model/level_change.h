#pragma once

#include <span>

#include "cell_change.h"

namespace qlb {

// What an edit, or one cell of a stroke, changed, for the views to redraw just that: some cells
// of one level, or whole levels, their order and perhaps their count. Valid while the edit that
// made it is unchanged.
struct LevelChange {
    enum class Extent { Cells, Levels };

    Extent extent;
    // Cells: the level whose cells changed. Levels: levels first … last may all differ now, and
    // the count may have changed too.
    int first;
    int last;
    std::span<const CellChange> cells;  // Cells only
    // The level the edit concerns, shown once it is done.
    int shown;

    static LevelChange ofCells(int level, std::span<const CellChange> cells) {
        return {Extent::Cells, level, level, cells, level};
    }
    static LevelChange ofLevels(int first, int last, int shown) {
        return {Extent::Levels, first, last, {}, shown};
    }
};

}  // namespace qlb
