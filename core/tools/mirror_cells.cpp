/*
 * Adds each cell's mirror column to the cells, then sorts them by row and column so that
 * duplicates lie side by side.
 */
#include "mirror_cells.h"

#include <algorithm>

#include "level_transforms.h"

namespace qlb {

std::vector<Cell> withMirrorImages(std::span<const Cell> cells) {
    std::vector<Cell> all(cells.begin(), cells.end());
    for (const Cell cell : cells) {
        all.push_back({cell.row, mirroredColumn(cell.column)});
    }
    std::sort(all.begin(), all.end(),
              [](Cell a, Cell b) { return a.row != b.row ? a.row < b.row : a.column < b.column; });
    // unique drops only adjacent equal cells, hence the sort first; a cell on the axis meets its
    // own image here.
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

}  // namespace qlb
