/*
 * Tests CellPath, which turns a pointer movement between two canvas points into the ordered grid
 * cells the segment passes through, clipped to the painting bounds. A table of movements pins down
 * exact paths for straight, diagonal and steep lines, and for lines along grid lines or through
 * their corners. It also covers movements that start, end or lie outside the bounds or hold NaN or
 * infinity. Two sweeps then check properties: far-off finite ends still give a path of
 * neighbouring cells within the grid, and random movements match a separate segment-against-cell
 * test, meetsArea.
 */
#include "cell_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <vector>

#include "cell_printing.h"

using namespace qlb;

namespace {

using Cells = std::vector<Cell>;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();

// Copies the path's cells into a vector so whole paths can be compared with == and printed.
Cells pathOf(double fromX, double fromY, double toX, double toY) {
    const CellPath path(fromX, fromY, toX, toY);
    return {path.cells().begin(), path.cells().end()};
}

// Row `row`, columns first … last in that order.
Cells alongRow(int row, int first, int last) {
    Cells cells;
    // Steps one column toward last in whichever direction it lies, so first and last are both
    // included, and first equal to last gives one cell.
    for (int column = first;; column += first <= last ? 1 : -1) {
        cells.push_back({row, column});
        if (column == last) {
            return cells;
        }
    }
}

struct Movement {
    const char* name;
    double fromX, fromY, toX, toY;
    Cells cells;
    friend std::ostream& operator<<(std::ostream& out, const Movement& m) { return out << m.name; }
};

class Paths : public testing::TestWithParam<Movement> {};

TEST_P(Paths, VisitTheCellsFromStartToEnd) {
    const Movement m = GetParam();
    EXPECT_EQ(pathOf(m.fromX, m.fromY, m.toX, m.toY), m.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Paths,
    testing::Values(
        Movement{"Rightwards", 14, 11, 54, 11, alongRow(0, 0, 4)},
        Movement{"Leftwards", 54, 11, 14, 11, alongRow(0, 4, 0)},
        Movement{"Downwards", 14, 11, 14, 31, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        Movement{"Upwards", 14, 31, 14, 11, {{4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}},
        Movement{
            "Diagonal", 14, 11, 44, 26, {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}}},
        Movement{"DiagonalBackwards",
                 44,
                 26,
                 14,
                 11,
                 {{3, 3}, {2, 3}, {2, 2}, {1, 2}, {1, 1}, {0, 1}, {0, 0}}},
        Movement{"Steep",
                 17,
                 11,
                 21,
                 40,
                 {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},
        Movement{"AlongARowLineTakesTheRowBelow", 20, 14, 60, 14, alongRow(1, 1, 5)},
        Movement{"EndingOnAColumnLineTakesTheColumnRight", 14, 11, 19, 11, alongRow(0, 0, 1)},
        Movement{"CornerDownRight", 14, 11.5, 24, 16.5, {{0, 0}, {1, 1}}},
        Movement{"CornerUpRight", 14, 16.5, 24, 11.5, {{1, 0}, {0, 1}}},
        Movement{"CornerUpLeft", 24, 16.5, 14, 11.5, {{1, 1}, {0, 0}}},
        Movement{"CornerDownLeft", 24, 11.5, 14, 16.5, {{0, 1}, {1, 0}}},
        Movement{"ThroughCornerAfterCorner",
                 9,
                 9,
                 59,
                 34,
                 {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        Movement{"JustBelowACorner", 14, 11.5, 24, 16.6, {{0, 0}, {1, 0}, {1, 1}}},
        Movement{"JustAboveACorner", 14, 11.5, 24, 16.4, {{0, 0}, {0, 1}, {1, 1}}},
        Movement{"LeavingOnTheRight", 300, 100, 400, 100, alongRow(18, 29, 30)},
        Movement{"LeavingAtTheBottom", 100, 200, 100, 300, {{38, 9}, {39, 9}}},
        Movement{"EnteringFromTheLeft", 0, 100, 30, 100, alongRow(18, 0, 2)},
        Movement{"EnteringFromTheTop", 100, -50, 100, 12, {{0, 9}}},
        Movement{"StartingOnTheLeftEdge", 9, 100, 30, 100, alongRow(18, 0, 2)},
        Movement{"ToAFarOffPoint", 100, 100, 1e300, 100, alongRow(18, 9, 30)},
        Movement{"FromAFarOffPoint", -1e300, 100, 100, 100, alongRow(18, 0, 9)},
        Movement{"AcrossFromTheLargestToTheLowest", kMax, 100, -kMax, 100, alongRow(18, 30, 0)},
        Movement{"FarOffOnOneSide", 1e300, 100, 1e301, 100, {}},
        Movement{"ZeroLengthInside", 100, 100, 100, 100, {{18, 9}}},
        Movement{"ZeroLengthOutside", 5, 100, 5, 100, {}}, Movement{"PassingBy", 0, 0, 400, 0, {}},
        Movement{"AlongTheTopEdge", 50, 9, 100, 9, {}},
        Movement{"AlongTheRightEdge", 318, 50, 318, 100, {}},
        Movement{"TouchingOnlyTheBoundsCorner", 0, 18, 18, 0, {}},
        Movement{"NaNStart", kNaN, 100, 100, 100, {}}, Movement{"NaNEnd", 100, 100, 100, kNaN, {}},
        Movement{"InfiniteEnd", 100, 100, kInf, 100, {}},
        Movement{"InfiniteStart", 100, -kInf, 100, 100, {}}),
    [](const testing::TestParamInfo<Movement>& info) { return info.param.name; });

TEST(CellPath, CrossingTheWholeCanvasFromCornerToCornerMeetsEveryRowAndColumn) {
    const CellPath path(9.5, 9.2, 317.5, 207.9);
    // Going corner to corner reaches the most cells a path can hold, kMostCells, starting at (0,
    // 0) and ending at (39, 30).
    ASSERT_EQ(path.cells().size(), CellPath::kMostCells);
    EXPECT_EQ(path.cells().front(), (Cell{0, 0}));
    EXPECT_EQ(path.cells().back(), (Cell{39, 30}));
}

// Far ends lose the digits that place the line near the canvas: whatever the path then is, it
// is a path of neighbouring cells on the grid.
TEST(CellPath, FarOffMovementsStayOnTheGrid) {
    // Ten values in each of four places give 10,000 movements.
    const double values[] = {-kMax, -1e300, -1e7, -1e6, -5, 100, 1e6, 1e7, 1e300, kMax};
    for (const double x0 : values) {
        for (const double y0 : values) {
            for (const double x1 : values) {
                for (const double y1 : values) {
                    const Cells cells = pathOf(x0, y0, x1, y1);
                    ASSERT_LE(cells.size(), CellPath::kMostCells);
                    for (std::size_t i = 0; i < cells.size(); ++i) {
                        ASSERT_TRUE(cells[i].row >= 0 && cells[i].row < LevelStore::kRows &&
                                    cells[i].column >= 0 && cells[i].column < LevelStore::kColumns);
                        if (i > 0) {
                            // Neighbouring means each step changes row and column by at most one.
                            ASSERT_LE(std::abs(cells[i].row - cells[i - 1].row), 1);
                            ASSERT_LE(std::abs(cells[i].column - cells[i - 1].column), 1);
                        }
                    }
                }
            }
        }
    }
}

// Whether the segment meets the closed rectangle of the cell's area.
bool meetsArea(double x0, double y0, double x1, double y1, Cell cell) {
    using namespace LevelCanvas;
    // left and top are the cell's top-left corner in canvas coordinates.
    const double left = kCellAreaOrigin + kColumnPitch * cell.column;
    const double top = kCellAreaOrigin + kRowPitch * cell.row;
    double enter = 0;
    double leave = 1;
    // Narrows the segment's parameter range [enter, leave], shared by both calls, to the slab
    // lo..hi on one axis. Taking min and max of t0 and t1 handles a segment running backwards,
    // where t1 comes before t0.
    const auto narrow = [&](double a, double b, double lo, double hi) {
        const double span = b - a;
        // A segment with no extent on this axis meets the slab only if its fixed coordinate lies
        // within it, ends included.
        if (span == 0) {
            return lo <= a && a <= hi;
        }
        const double t0 = (lo - a) / span;
        const double t1 = (hi - a) / span;
        enter = std::max(enter, std::min(t0, t1));
        leave = std::min(leave, std::max(t0, t1));
        // The small allowance lets a segment that just touches an edge or corner count despite
        // rounding.
        return enter <= leave + 1e-12;
    };
    // The y axis is narrowed only if the x axis left a range, and the range both leave must be
    // non-empty.
    return narrow(x0, x1, left, left + kColumnPitch) && narrow(y0, y1, top, top + kRowPitch);
}

// Random movements in and around the canvas against the geometry itself: a path of neighbouring
// cells, from the start's own cell to the end's own, each of them met by the movement, and every
// point of the movement inside the bounds in one of them.
TEST(CellPath, RandomMovementsFollowTheSegment) {
    // A fixed seed makes every run try the same 3000 movements.
    std::mt19937 random(20240601);
    // The ranges reach past the painting bounds on every side, so segments also start and end
    // outside them.
    std::uniform_real_distribution<double> x(-20, 340);
    std::uniform_real_distribution<double> y(-20, 230);
    const auto& bounds = LevelCanvas::kPaintingBounds;
    for (int run = 0; run < 3000; ++run) {
        const double x0 = x(random), y0 = y(random), x1 = x(random), y1 = y(random);
        SCOPED_TRACE(testing::Message()
                     << "(" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ")");
        const Cells cells = pathOf(x0, y0, x1, y1);
        ASSERT_LE(cells.size(), CellPath::kMostCells);
        // The start's own cell exists only when the start lies strictly inside the bounds, so only
        // then is it checked.
        if (bounds.containsStrictly(x0, y0)) {
            ASSERT_EQ(cells.front(), LevelCanvas::pointerCell(x0, y0));
        }
        if (bounds.containsStrictly(x1, y1)) {
            ASSERT_EQ(cells.back(), LevelCanvas::pointerCell(x1, y1));
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            ASSERT_TRUE(meetsArea(x0, y0, x1, y1, cells[i])) << i;
            if (i > 0) {
                const int rows = std::abs(cells[i].row - cells[i - 1].row);
                const int columns = std::abs(cells[i].column - cells[i - 1].column);
                // Consecutive cells are neighbours, diagonals included, and never the same cell
                // twice in a row.
                ASSERT_TRUE(rows <= 1 && columns <= 1 && rows + columns > 0) << i;
            }
        }
        // Takes 201 evenly spaced points from t = 0 to t = 1. Each one inside the bounds must lie
        // in some cell of the path, in any position.
        for (int sample = 0; sample <= 200; ++sample) {
            const double t = sample / 200.0;
            const double px = x0 + t * (x1 - x0), py = y0 + t * (y1 - y0);
            if (bounds.containsStrictly(px, py)) {
                ASSERT_NE(std::find(cells.begin(), cells.end(), LevelCanvas::pointerCell(px, py)),
                          cells.end())
                    << "t = " << t;
            }
        }
    }
}

}  // namespace
