#include "pointer_path.h"

#include <span>

#include "cell_path.h"

namespace qlb {

std::vector<Cell> PointerPath::moveTo(double x, double y) {
    const double fromX = x_;
    const double fromY = y_;
    x_ = x;
    y_ = y;
    if (LevelCanvas::withinOneCell(fromX, fromY, x, y)) {
        return {};
    }
    const CellPath path(fromX, fromY, x, y);
    std::span<const Cell> cells = path.cells();
    // An end inside the frame has its cell painted by the press or move that brought it there.
    if (!cells.empty() && LevelCanvas::kPaintingBounds.containsStrictly(fromX, fromY)) {
        cells = cells.subspan(1);
    }
    if (!cells.empty() && LevelCanvas::kPaintingBounds.containsStrictly(x, y)) {
        cells = cells.first(cells.size() - 1);
    }
    return {cells.begin(), cells.end()};
}

}  // namespace qlb
