/*
 * Records a stroke's cells in the order first painted, with positions_ as an index from each cell
 * to its entry, so a repaint finds it without a search.
 */
#include "stroke_record.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qlb {

void StrokeRecord::paint(int row, int column, CellKind before, CellKind after) {
    if (row < 0 || row >= LevelStore::kRows || column < 0 || column >= LevelStore::kColumns) {
        throw std::out_of_range("a stroke painted row " + std::to_string(row) + ", column " +
                                std::to_string(column) + ", outside the used area of a level");
    }
    std::uint16_t& position = positions_[slot(row, column)];
    // A cell painted again keeps its first before and takes the new after.
    if (position != 0) {
        cells_[position - 1].after = after;
        return;
    }
    cells_.push_back(
        {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(column), before, after});
    // Stored as the new size, that is the index + 1, so 0 still means unpainted.
    position = static_cast<std::uint16_t>(cells_.size());
}

bool StrokeRecord::changedAny() const {
    return std::any_of(cells_.begin(), cells_.end(),
                       [](const CellChange& cell) { return cell.before != cell.after; });
}

void StrokeRecord::restart(int level) {
    // Resets only the entries this stroke set, not all 1240.
    for (const CellChange& cell : cells_) {
        positions_[slot(cell.row, cell.column)] = 0;
    }
    cells_.clear();
    level_ = level;
}

}  // namespace qlb
