#include "cell_path.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qlb {

namespace {

using LevelCanvas::kPaintingBounds;

// Far enough that the canvas is a speck, near enough that the clipping keeps its precision.
constexpr double kFar = 1e6;

struct Point {
    double x;
    double y;
};

// a + t·(b − a), on halves so that b − a cannot overflow.
double along(double a, double b, double t) {
    return 2 * (a / 2 + t * (b / 2 - a / 2));
}

// Moves p along the line through q until neither coordinate lies beyond kFar. With q the
// nearer end, the fraction is measured from q so that p's other coordinate keeps its digits.
Point bringIn(Point p, Point q) {
    if (std::fabs(p.x) > kFar) {
        const double edge = std::copysign(kFar, p.x);
        p.y = along(q.y, p.y, (edge / 2 - q.x / 2) / (p.x / 2 - q.x / 2));
        p.x = edge;
    }
    if (std::fabs(p.y) > kFar) {
        const double edge = std::copysign(kFar, p.y);
        p.x = along(q.x, p.x, (edge / 2 - q.y / 2) / (p.y / 2 - q.y / 2));
        p.y = edge;
    }
    return p;
}

bool bothBeyond(double a, double b) {
    return (a > kFar && b > kFar) || (a < -kFar && b < -kFar);
}

// Narrows [enter, leave] to the parameters t at which a + t·(b − a) lies strictly between lo
// and hi, and says whether any are left.
bool narrow(double a, double b, double lo, double hi, double& enter, double& leave) {
    if (a == b) {
        return lo < a && a < hi;
    }
    const double atLo = (lo - a) / (b - a);
    const double atHi = (hi - a) / (b - a);
    enter = std::max(enter, std::min(atLo, atHi));
    leave = std::min(leave, std::max(atLo, atHi));
    return enter < leave;
}

// The ends are kept exact so that an end inside the bounds keeps its own cell; the clamp keeps
// a rounded point on the grid.
double clipped(double a, double b, double t, double lo, double hi) {
    return std::clamp(t == 0 ? a : t == 1 ? b : a + t * (b - a), lo, hi);
}

}  // namespace

CellPath::CellPath(double fromX, double fromY, double toX, double toY) {
    if (!(std::isfinite(fromX) && std::isfinite(fromY) && std::isfinite(toX) &&
          std::isfinite(toY)) ||
        bothBeyond(fromX, toX) || bothBeyond(fromY, toY)) {
        return;
    }
    const Point from = bringIn({fromX, fromY}, {toX, toY});
    const Point to = bringIn({toX, toY}, from);
    // A line between far ends on both sides can round anywhere: such a movement paints nothing.
    const auto near = [](Point p) { return std::fabs(p.x) <= kFar && std::fabs(p.y) <= kFar; };
    if (!near(from) || !near(to)) {
        return;
    }
    const auto& bounds = kPaintingBounds;
    double enter = 0;
    double leave = 1;
    if (!narrow(from.x, to.x, bounds.left, bounds.right, enter, leave) ||
        !narrow(from.y, to.y, bounds.top, bounds.bottom, enter, leave)) {
        return;
    }
    walk(clipped(from.x, to.x, enter, bounds.left, bounds.right),
         clipped(from.y, to.y, enter, bounds.top, bounds.bottom),
         clipped(from.x, to.x, leave, bounds.left, bounds.right),
         clipped(from.y, to.y, leave, bounds.top, bounds.bottom));
}

void CellPath::walk(double fromX, double fromY, double toX, double toY) {
    using namespace LevelCanvas;
    Cell cell = pointerCell(fromX, fromY);
    const Cell last = pointerCell(toX, toY);
    const int columnStep = last.column < cell.column ? -1 : 1;
    const int rowStep = last.row < cell.row ? -1 : 1;
    int columnsLeft = std::abs(last.column - cell.column);
    int rowsLeft = std::abs(last.row - cell.row);
    const double width = std::fabs(toX - fromX);
    const double height = std::fabs(toY - fromY);
    add(cell);
    // Counting the steps left on each axis ends the walk on the last cell whatever the rounding.
    while (columnsLeft > 0 || rowsLeft > 0) {
        const double columnLine =
            kCellAreaOrigin + kColumnPitch * (cell.column + (columnStep > 0 ? 1 : 0));
        const double rowLine = kCellAreaOrigin + kRowPitch * (cell.row + (rowStep > 0 ? 1 : 0));
        // Which line the movement reaches first, as distance / span compared without dividing.
        const double toColumnLine = std::fabs(columnLine - fromX) * height;
        const double toRowLine = std::fabs(rowLine - fromY) * width;
        const bool crossColumn = rowsLeft == 0 || (columnsLeft > 0 && toColumnLine <= toRowLine);
        const bool crossRow = columnsLeft == 0 || (rowsLeft > 0 && toRowLine <= toColumnLine);
        if (crossColumn) {
            cell.column += columnStep;
            --columnsLeft;
        }
        if (crossRow) {
            cell.row += rowStep;
            --rowsLeft;
        }
        add(cell);
    }
}

}  // namespace qlb
