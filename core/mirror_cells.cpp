/*
 * Adds, for each given cell, the cell at mirroredColumn of its column in the same row, and returns
 * the lot sorted by row, then column, with no cell twice.
 */
#include "mirror_cells.h"

#include <algorithm>

#include "level_transforms.h"

namespace qlb {

std::vector<LevelCanvas::Cell> withMirrorImages(std::span<const LevelCanvas::Cell> cells) {
    std::vector<LevelCanvas::Cell> all(cells.begin(), cells.end());
    for (const LevelCanvas::Cell cell : cells) {
        all.push_back({cell.row, mirroredColumn(cell.column)});
    }
    std::sort(all.begin(), all.end(), [](LevelCanvas::Cell a, LevelCanvas::Cell b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    // std::unique drops only adjacent repeats, which the sort makes of every duplicate.
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

}  // namespace qlb
