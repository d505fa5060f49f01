/*
 * Checks level canvas drawing and hit-testing against a recording view. Kinds map to colours, each
 * cell is drawn as a six-point horizontal bar and whole levels are drawn row by row. Pointer
 * positions map back to cells and bars, and cell outlines stay clear of every plotted bar given
 * the pen's reach and width.
 */
#include "level_canvas.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "recording_view.h"

using namespace qlb;

namespace {

using Point = RecordingView::Point;

constexpr Colour kWhite{255, 255, 255};

TEST(LevelCanvas, KindColours) {
    RecordingView view;
    // Empty takes the view's background colour, so drawing an empty cell erases its bar.
    EXPECT_EQ(LevelCanvas::kindColour(view, kEmpty), RecordingView::kBackground);
    EXPECT_EQ(LevelCanvas::kindColour(view, kSolid), kWhite);
    EXPECT_EQ(LevelCanvas::kindColour(view, kExplosive), (Colour{255, 255, 0}));
    EXPECT_EQ(LevelCanvas::kindColour(view, kStrong), (Colour{0, 255, 255}));
    // Any other kind, down to -32768 and up to 32767, has no colour.
    for (CellKind foreign : {4, 7, -1, 32767, -32768}) {
        EXPECT_FALSE(LevelCanvas::kindColour(view, foreign).has_value()) << foreign;
    }
}

TEST(LevelCanvas, DrawCellPlotsSixPointsLeftToRight) {
    RecordingView view;
    LevelStore store;
    store.set(2, 3, 4, kSolid);
    LevelCanvas::drawCell(view, store, 2, 3, 4);
    // Row 3, column 4 starts at x 50, y 25, and row 39, column 30 below starts at x 310, y 205:
    // ten pixels per column and five per row from (10, 10).
    const std::vector<Point> expected{{50, 25, kWhite}, {51, 25, kWhite}, {52, 25, kWhite},
                                      {53, 25, kWhite}, {54, 25, kWhite}, {55, 25, kWhite}};
    EXPECT_EQ(view.points, expected);

    view.points.clear();
    LevelCanvas::drawCell(view, store, 2, 39, 30);  // Empty: erases in the background colour
    ASSERT_EQ(view.points.size(), 6u);
    EXPECT_EQ(view.points.front(), (Point{310, 205, RecordingView::kBackground}));
    EXPECT_EQ(view.points.back(), (Point{315, 205, RecordingView::kBackground}));
}

TEST(LevelCanvas, DrawLevelCoversTheGridRowByRowAndSkipsForeignKinds) {
    RecordingView view;
    LevelStore store;
    store.set(1, 0, 1, 7);
    store.set(1, 39, 30, kStrong);
    store.set(0, 0, 0, kSolid);  // another level: not drawn
    LevelCanvas::drawLevel(view, store, 1);
    // 40 rows by 31 columns, less the one cell of kind 7, at six points each: 1239 × 6 = 7434.
    ASSERT_EQ(view.points.size(), (40u * 31u - 1u) * 6u);
    EXPECT_EQ(view.points[0], (Point{10, 10, RecordingView::kBackground}));
    // Cell (0, 1) holds kind 7, which has no colour, so the second bar drawn is column 2's at x
    // 30.
    EXPECT_EQ(view.points[6], (Point{30, 10, RecordingView::kBackground}));  // column 1 skipped
    // Row 0 gave 30 bars after the skip, so point 180 opens row 1 at y 15.
    EXPECT_EQ(view.points[30 * 6], (Point{10, 15, RecordingView::kBackground}));
    EXPECT_EQ(view.points.back(), (Point{315, 205, Colour{0, 255, 255}}));
    for (const Point& point : view.points) {
        // Column 1 of row 0 would cover x 20 to 25 at y 10.
        ASSERT_FALSE(point.x >= 20 && point.x <= 25 && point.y == 10) << "foreign cell drawn";
    }
}

TEST(LevelCanvas, DrawNoLevelErasesEveryBar) {
    RecordingView view;
    LevelCanvas::drawNoLevel(view);
    ASSERT_EQ(view.points.size(), 40u * 31u * 6u);
    for (const Point& point : view.points) {
        ASSERT_EQ(point.colour, RecordingView::kBackground);
    }
    EXPECT_EQ(view.points.back(), (Point{315, 205, RecordingView::kBackground}));
}

// One pointer position, the cell it should fall in and the start of that cell's bar.
struct Mapping {
    double x, y;
    int row, column;
    double barX, barY;
    friend std::ostream& operator<<(std::ostream& out, const Mapping& m) {
        return out << "(" << m.x << ", " << m.y << ")";
    }
};

class PointerMapping : public testing::TestWithParam<Mapping> {};

TEST_P(PointerMapping, BarIsTheBarOfTheRecordedCell) {
    const Mapping m = GetParam();
    const Cell cell = LevelCanvas::pointerCell(m.x, m.y);
    EXPECT_EQ(cell.row, m.row);
    EXPECT_EQ(cell.column, m.column);
    const LevelCanvas::BarStart bar = LevelCanvas::pointerBar(m.x, m.y);
    EXPECT_EQ(bar.x0, m.barX);
    EXPECT_EQ(bar.y, m.barY);
}

// The cases pin the edges: x 18 stays in column 0 and x 19 is column 1, y 13 stays in row 0 and y
// 14 is row 1. (9.5, 9.5), before the first bar, and (317, 207), past the last, still find the
// corner cells.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerMapping,
    testing::Values(Mapping{10, 10, 0, 0, 10, 10}, Mapping{19, 12, 0, 1, 20, 10},
                    Mapping{25, 14, 1, 1, 20, 15}, Mapping{18, 13, 0, 0, 10, 10},
                    Mapping{29, 19, 2, 2, 30, 20}, Mapping{317, 207, 39, 30, 310, 205},
                    Mapping{9.5, 9.5, 0, 0, 10, 10}));

TEST(LevelCanvas, WithinOneCellComparesCellAreasAnywhere) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Pair {
        double x0, y0, x1, y1;
        bool within;
    };
    // Cells are ten wide and five high, so (28.9, 18.9) still lies diagonal to (10, 10) and
    // counts, while x 29 and y 19 are two cells away. Positions off the grid are compared the same
    // way rather than clamped, and NaN, infinities and -1e300 never count.
    for (const Pair& p :
         {Pair{10, 10, 18.9, 13.9, true}, Pair{18.9, 13.9, 19, 14, true},
          Pair{10, 10, 28.9, 18.9, true}, Pair{10, 10, 29, 12, false}, Pair{10, 10, 12, 19, false},
          Pair{-0.5, 8, 9, 9, true}, Pair{-2, 100, 10, 100, false}, Pair{300, 100, 320, 100, false},
          Pair{nan, 100, 100, 100, false}, Pair{100, 100, 100, inf, false},
          Pair{inf, 100, inf, 100, false}, Pair{-1e300, 100, 100, 100, false}}) {
        EXPECT_EQ(LevelCanvas::withinOneCell(p.x0, p.y0, p.x1, p.y1), p.within)
            << p.x0 << ", " << p.y0 << " to " << p.x1 << ", " << p.y1;
        // Swapped ends must give the same answer.
        EXPECT_EQ(LevelCanvas::withinOneCell(p.x1, p.y1, p.x0, p.y0), p.within);
    }
}

// Whether pixel (x, y) lies in the square a point plotted at (px, py) fills.
bool covers(double px, double py, int x, int y) {
    // The cast truncates toward zero before the pen's reach is taken off.
    const int left = static_cast<int>(px) - LevelCanvas::kPenReach;
    const int top = static_cast<int>(py) - LevelCanvas::kPenReach;
    return x >= left && x < left + LevelCanvas::kPenWidth && y >= top &&
           y < top + LevelCanvas::kPenWidth;
}

TEST(LevelCanvas, ACellsOutlineEnclosesItsBarAndTouchesNoBarOfTheLevel) {
    RecordingView view;
    LevelCanvas::drawNoLevel(view);  // every bar of the grid
    for (const auto& [row, column] : {std::pair{0, 0}, std::pair{17, 12}, std::pair{39, 30}}) {
        const LevelCanvas::PixelRect outline = LevelCanvas::cellOutline(row, column);
        for (const RecordingView::Point& point : view.points) {
            // Scans the top and bottom edge rows, then the left and right edge columns; right and
            // bottom are exclusive, hence the - 1.
            for (int x = outline.left; x < outline.right; ++x) {
                for (int y : {outline.top, outline.bottom - 1}) {
                    ASSERT_FALSE(covers(point.x, point.y, x, y)) << x << ", " << y;
                }
            }
            for (int y = outline.top; y < outline.bottom; ++y) {
                for (int x : {outline.left, outline.right - 1}) {
                    ASSERT_FALSE(covers(point.x, point.y, x, y)) << x << ", " << y;
                }
            }
        }
        const LevelCanvas::BarStart bar = LevelCanvas::cellBar(row, column);
        // The bar's six points run from x0 to x0 + 5 and must lie strictly inside the outline.
        EXPECT_TRUE(outline.left < bar.x0 && bar.x0 + 5 < outline.right - 1);
        EXPECT_TRUE(outline.top < bar.y && bar.y < outline.bottom - 1);
    }
}

}  // namespace
