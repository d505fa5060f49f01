#pragma once

#include <algorithm>
#include <optional>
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
    // Levels only: the place of the one level the edit took out (movedFrom), put in (movedTo)
    // or moved (both), the levels between moving a place to close the gap or make room.
    // Neither when the change does not say which level went where.
    std::optional<int> movedFrom;
    std::optional<int> movedTo;

    // Where the level that stood at place level before the change stands now: none once it is
    // gone, or when the change does not say where it went.
    std::optional<int> whereNow(int level) const;

    static LevelChange ofCells(int level, std::span<const CellChange> cells) {
        return {Extent::Cells, level, level, cells, level, std::nullopt, std::nullopt};
    }
    static LevelChange ofLevels(int first, int last, int shown) {
        return {Extent::Levels, first, last, {}, shown, std::nullopt, std::nullopt};
    }
    // A level put in at place at, taken out from it, or taken from one place to another.
    static LevelChange ofInsertion(int at, int last, int shown) {
        return {Extent::Levels, at, last, {}, shown, std::nullopt, at};
    }
    static LevelChange ofRemoval(int at, int last, int shown) {
        return {Extent::Levels, at, last, {}, shown, at, std::nullopt};
    }
    static LevelChange ofMove(int from, int to) {
        return {Extent::Levels, std::min(from, to), std::max(from, to), {}, to, from, to};
    }
};

}  // namespace qlb
