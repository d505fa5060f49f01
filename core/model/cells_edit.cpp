/*
 * Builds and plays cell edits. replacing and painting read each cell's present value from the
 * store as its before value, pair it with the new one, and hand the list to the constructor, which
 * drops unchanged pairs. apply and revert both go through put, which writes the after or the
 * before values.
 */
#include "cells_edit.h"

#include <algorithm>
#include <iterator>

namespace qlb {

CellsEdit::CellsEdit(int level, std::span<const CellChange> cells) : level_(level) {
    const auto changed = [](const CellChange& cell) { return cell.before != cell.after; };
    // Counting first sizes the vector exactly, so heapBytes, which goes by capacity, counts no
    // spare room.
    cells_.reserve(static_cast<std::size_t>(std::count_if(cells.begin(), cells.end(), changed)));
    std::copy_if(cells.begin(), cells.end(), std::back_inserter(cells_), changed);
}

CellsEdit CellsEdit::replacing(const LevelSet& levels, int level, const Level& replacement) {
    std::vector<CellChange> cells;
    for (int row = 0; row < Level::kRows; ++row) {
        for (int column = 0; column < Level::kColumns; ++column) {
            // Every cell of the level is listed; the constructor then keeps only those that
            // replacement changes.
            cells.push_back({static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(column),
                             levels.store().get(level, row, column), replacement.get(row, column)});
        }
    }
    return CellsEdit(level, cells);
}

CellsEdit CellsEdit::painting(const LevelSet& levels, int level, std::span<const Cell> cells,
                              CellKind kind) {
    std::vector<CellChange> changes;
    changes.reserve(cells.size());
    for (const Cell cell : cells) {
        // A cell given twice yields two changes with the same before and after values, since the
        // store is not written while they are gathered.
        changes.push_back({static_cast<std::uint8_t>(cell.row),
                           static_cast<std::uint8_t>(cell.column),
                           levels.store().get(level, cell.row, cell.column), kind});
    }
    return CellsEdit(level, changes);
}

LevelChange CellsEdit::put(LevelSet& levels, CellKind CellChange::*value) const {
    for (const CellChange& cell : cells_) {
        // The member pointer picks the field written, so revert puts back each before value in the
        // same cells that apply wrote after values to.
        levels.store().set(level_, cell.row, cell.column, cell.*value);
    }
    // The returned change's span points into cells_, so it stays valid only while this edit lives
    // unchanged.
    return LevelChange::ofCells(level_, cells_);
}

}  // namespace qlb
