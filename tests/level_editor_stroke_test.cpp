/*
 * Checks how LevelEditor paints cells along a pointer stroke: Strokes sends press, move and
 * release events through EditorFixture, and each test compares the bars the fixture's view
 * recorded, in order, with the bars of an expected list of cells, and often the stored level too.
 * Cell corners lie at x = 9 + 10k and y = 9 + 5k, so the pointer at (100, 100) is in row 18,
 * column 9. A move to a cell at most one row and one column away paints just that cell; a longer
 * move paints each cell its straight path crosses inside the canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <vector>

#include "editor_fixture.h"
#include "level_canvas.h"
#include "level_editor.h"
#include "level_text.h"

using namespace qlb;

namespace {

using Point = RecordingView::Point;

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kYellow{255, 255, 0};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Position {
    double x, y;
};

// The bars of cells painted one after another in colour.
std::vector<Point> barsOf(const std::vector<Cell>& cells, Colour colour) {
    std::vector<Point> points;
    // Each cell adds its whole bar, so a cell listed twice appears twice, as when a stroke
    // repaints the cell it is already in.
    for (const Cell& cell : cells) {
        const LevelCanvas::BarStart bar = LevelCanvas::cellBar(cell.row, cell.column);
        const std::vector<Point> barPointsOfCell = barPoints(bar.x0, bar.y, colour);
        points.insert(points.end(), barPointsOfCell.begin(), barPointsOfCell.end());
    }
    return points;
}

// Runs from column first to column last inclusive, stepping down when last is smaller:
// alongRow(18, 4, 0) gives columns 4, 3, 2, 1, 0, and first == last gives one cell.
std::vector<Cell> alongRow(int row, int first, int last) {
    std::vector<Cell> cells;
    for (int column = first;; column += first <= last ? 1 : -1) {
        cells.push_back({row, column});
        if (column == last) {
            return cells;
        }
    }
}

// Joins two runs in order, for a stroke that paints more than one stretch of cells.
std::vector<Cell> operator+(std::vector<Cell> first, const std::vector<Cell>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class Strokes : public EditorFixture {
  protected:
    // Presses at the first position, moves through the others and releases at the last.
    void stroke(const std::vector<Position>& positions) {
        editor.Form_MouseDown(1, 0, positions.front().x, positions.front().y);
        for (std::size_t i = 1; i < positions.size(); ++i) {
            editor.Form_MouseMove(1, 0, positions[i].x, positions[i].y);
        }
        // The release paints nothing more: WithinOneCell's three positions give three bars, one
        // for the press and one for each move.
        editor.Form_MouseUp(1, 0, positions.back().x, positions.back().y);
    }

    // Level 0 of an empty store with the given cells painted.
    static std::string paintedLevel(const std::vector<Cell>& cells, CellKind kind) {
        LevelStore store;
        for (const Cell& cell : cells) {
            // A duplicate sets the same cell to the same kind again, which leaves the expected
            // level unchanged.
            store.set(0, cell.row, cell.column, kind);
        }
        return formatLevels(store, 1);
    }
};

struct Drag {
    const char* name;
    std::vector<Position> positions;
    std::vector<Cell> painted;  // in the order painted, once for each time
    friend std::ostream& operator<<(std::ostream& out, const Drag& d) { return out << d.name; }
};

class Drags : public Strokes, public testing::WithParamInterface<Drag> {};

TEST_P(Drags, PaintTheCellsOnTheWayInOrder) {
    start(LevelStore(), 1);
    const Drag drag = GetParam();
    stroke(drag.positions);
    EXPECT_EQ(view.points, barsOf(drag.painted, kWhite));
    EXPECT_EQ(formatLevels(editor.store(), 1), paintedLevel(drag.painted, kSolid));
}

// Diagonal ends at (44, 26), row 3, column 3, after a staircase of seven cells. ThroughTwoCorners
// passes exactly through the corners (19, 14) and (29, 19) and paints no side cell;
// CuttingAThirdCell crosses row 0, column 1, yet a move to a neighbour paints only its end cell.
// OutOfTheCanvas stops at column 30, the last; PastTheCanvas runs along y = 0 and paints nothing;
// after the NaN position the next move paints only its own cell, (18, 14), and nothing between.
INSTANTIATE_TEST_SUITE_P(
    Cases, Drags,
    testing::Values(
        Drag{"WithinOneCell", {{12, 12}, {15, 13}, {17, 10}}, {{0, 0}, {0, 0}, {0, 0}}},
        Drag{"ToTheNextColumn", {{12, 12}, {22, 12}}, {{0, 0}, {0, 1}}},
        Drag{"ToTheNextRow", {{12, 12}, {12, 16}}, {{0, 0}, {1, 0}}},
        Drag{"ToADiagonalNeighbourThroughItsCorner", {{14, 11.5}, {24, 16.5}}, {{0, 0}, {1, 1}}},
        Drag{"ToADiagonalNeighbourCuttingAThirdCell", {{17, 12}, {21, 15}}, {{0, 0}, {1, 1}}},
        Drag{"TwoColumnsRight", {{12, 12}, {32, 12}}, alongRow(0, 0, 2)},
        Drag{"TwoRowsDown", {{12, 11}, {12, 21}}, {{0, 0}, {1, 0}, {2, 0}}},
        Drag{"OneRowAndTwoColumns", {{14, 11.5}, {34, 16.5}}, {{0, 0}, {0, 1}, {1, 1}, {1, 2}}},
        Drag{"ThroughTwoCorners", {{14, 11.5}, {34, 21.5}}, {{0, 0}, {1, 1}, {2, 2}}},
        Drag{"Diagonal",
             {{14, 11}, {44, 26}},
             {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}}},
        Drag{"BackAlongARow", {{54, 100}, {14, 100}}, alongRow(18, 4, 0)},
        Drag{"OutOfTheCanvas", {{300, 100}, {400, 100}}, alongRow(18, 29, 30)},
        Drag{"OutAndBackIn",
             {{300, 100}, {400, 100}, {400, 150}, {290, 150}},
             alongRow(18, 29, 30) + alongRow(28, 30, 28)},
        Drag{"InFromAPressOutside", {{0, 100}, {30, 100}}, alongRow(18, 0, 2)},
        Drag{"InFromANeighbouringArea", {{5, 100}, {12, 100}}, {{18, 0}}},
        Drag{"AcrossFromOutsideToOutside",
             {{100, 0}, {100, 300}},
             {{0, 9},  {1, 9},  {2, 9},  {3, 9},  {4, 9},  {5, 9},  {6, 9},  {7, 9},
              {8, 9},  {9, 9},  {10, 9}, {11, 9}, {12, 9}, {13, 9}, {14, 9}, {15, 9},
              {16, 9}, {17, 9}, {18, 9}, {19, 9}, {20, 9}, {21, 9}, {22, 9}, {23, 9},
              {24, 9}, {25, 9}, {26, 9}, {27, 9}, {28, 9}, {29, 9}, {30, 9}, {31, 9},
              {32, 9}, {33, 9}, {34, 9}, {35, 9}, {36, 9}, {37, 9}, {38, 9}, {39, 9}}},
        Drag{"PastTheCanvas", {{0, 0}, {400, 0}}, {}},
        Drag{"ToAFarOffPoint", {{100, 100}, {1e300, 100}}, alongRow(18, 9, 30)},
        Drag{"OnFromAPositionThatIsNoNumber",
             {{100, 100}, {kNaN, 100}, {150, 100}},
             {{18, 9}, {18, 14}}}),
    [](const testing::TestParamInfo<Drag>& info) { return info.param.name; });

// Moves of at most one cell paint what they always have: each position's own cell.
TEST_F(Strokes, SmallMovesPaintOneCellAMove) {
    start(LevelStore(), 1);
    // A fixed seed gives the same 2000 positions on every run.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> dx(-LevelCanvas::kColumnPitch,
                                              LevelCanvas::kColumnPitch);
    std::uniform_real_distribution<double> dy(-LevelCanvas::kRowPitch, LevelCanvas::kRowPitch);
    std::vector<Position> positions{{150, 100}};
    std::vector<Cell> cells{LevelCanvas::pointerCell(150, 100)};
    while (positions.size() < 2000) {
        Position next{std::clamp(positions.back().x + dx(random), 9.5, 317.5),
                      std::clamp(positions.back().y + dy(random), 9.5, 207.5)};
        if (positions.size() % 5 == 0) {  // onto a corner of four cells
            // Rounds to the nearest point where four cells meet, so pointerCell's choice of cell
            // there is what gets compared.
            next = {std::round((next.x - 9) / 10) * 10 + 9, std::round((next.y - 9) / 5) * 5 + 9};
        }
        const Cell cell = LevelCanvas::pointerCell(next.x, next.y);
        // Keeps only positions strictly inside the canvas and within one row and one column of the
        // last cell; a rejected draw is retried from the same last position.
        if (LevelCanvas::kPaintingBounds.containsStrictly(next.x, next.y) &&
            std::abs(cell.row - cells.back().row) <= 1 &&
            std::abs(cell.column - cells.back().column) <= 1) {
            positions.push_back(next);
            cells.push_back(cell);
        }
    }
    stroke(positions);
    EXPECT_EQ(view.points, barsOf(cells, kWhite));
}

// Command3_Click selects the Empty brush, so columns 9 to 14 of the Strong row 18 are drawn in the
// background colour and cleared, while the rest of the row keeps kStrong.
TEST_F(Strokes, CellsOnTheWayTakeTheBrushAndErase) {
    LevelStore levels;
    for (int column = 0; column < LevelStore::kColumns; ++column) {
        levels.set(0, 18, column, kStrong);
    }
    start(levels, 1);
    editor.Command3_Click();
    view.forget();
    stroke({{100, 100}, {150, 100}});
    EXPECT_EQ(view.points, barsOf(alongRow(18, 9, 14), RecordingView::kBackground));
    for (int column = 0; column < LevelStore::kColumns; ++column) {
        EXPECT_EQ(editor.store().get(0, 18, column),
                  column >= 9 && column <= 14 ? kEmpty : kStrong);
    }

    // Command5_Click selects Explosive; (140, 12) is in column 13, so row 0 gets five yellow bars.
    editor.Command5_Click();
    view.forget();
    stroke({{100, 12}, {140, 12}});
    EXPECT_EQ(view.points, barsOf(alongRow(0, 9, 13), kYellow));
}

// A count of 0 leaves no level to paint; after Command4_Click adds a blank level, moves with
// button 0 still paint nothing, so the store stays blank.
TEST_F(Strokes, LongMovesPaintNothingWithNoLevelOrNoButton) {
    start(numberedLevels(1), 0);
    stroke({{12, 12}, {300, 200}});
    editor.Command4_Click();
    view.forget();
    editor.Form_MouseMove(0, 0, 12, 12);
    editor.Form_MouseMove(0, 0, 300, 200);
    EXPECT_TRUE(view.points.empty());
    EXPECT_EQ(formatLevels(editor.store(), 1), formatLevels(LevelStore(), 1));
}

// The second press, with no release between, starts afresh at (18, 9) rather than painting the
// path from (0, 0), and the small move after it repaints (18, 9).
TEST_F(Strokes, APressStartsAFreshStrokeFromItsOwnPosition) {
    start(LevelStore(), 1);
    editor.Form_MouseDown(1, 0, 12, 12);
    editor.Form_MouseDown(1, 0, 100, 100);
    editor.Form_MouseMove(1, 0, 100, 101);
    EXPECT_EQ(view.points, barsOf({{0, 0}, {18, 9}, {18, 9}}, kWhite));
}

}  // namespace
