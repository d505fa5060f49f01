/*
 * Checks lineCells, which lists the cells of a straight line from one cell to another, both ends
 * included. Fixed cases pin down the direction of listing, the cells chosen on shallow and steep
 * lines, how an exact halfway point is settled, and that cells outside the level are listed as
 * they are. A sweep over every pair of 49 cells then checks properties every line must have: its
 * cell count, steps between neighbours, distance from the true line, and the same cells in both
 * directions.
 */
#include "line_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "cell_printing.h"

using namespace qlb;

namespace {

using Cells = std::vector<Cell>;

// cells is the expected list in order, starting at from.
struct Line {
    const char* name;
    Cell from;
    Cell to;
    Cells cells;
    friend std::ostream& operator<<(std::ostream& out, const Line& l) { return out << l.name; }
};

class Lines : public testing::TestWithParam<Line> {};

TEST_P(Lines, RunFromStartToEnd) {
    const Line& line = GetParam();
    EXPECT_EQ(lineCells(line.from, line.to), line.cells);
}

// Shallow goes from (0, 0) to (2, 6) in six steps, with the true row at step i being i/3, so step
// 1 rounds 1/3 down to row 0 and step 2 rounds 2/3 up to row 1. In TieTakesTheLowerRow the middle
// cell's true row is 0.5, and row 0 is taken; going backwards gives (0, 1) as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, Lines,
    testing::Values(
        Line{"SingleCell", {5, 7}, {5, 7}, {{5, 7}}},
        Line{"Rightwards", {2, 1}, {2, 4}, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
        Line{"Leftwards", {2, 4}, {2, 1}, {{2, 4}, {2, 3}, {2, 2}, {2, 1}}},
        Line{"Downwards", {1, 3}, {4, 3}, {{1, 3}, {2, 3}, {3, 3}, {4, 3}}},
        Line{"Upwards", {4, 3}, {1, 3}, {{4, 3}, {3, 3}, {2, 3}, {1, 3}}},
        Line{"Diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        Line{"AntiDiagonal", {3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
        Line{"Shallow", {0, 0}, {2, 6}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}}},
        Line{"Steep", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        Line{"SteepUpLeft", {5, 2}, {0, 0}, {{5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        // Halfway between two rows or columns, the lower one, whichever end the line starts at.
        Line{"TieTakesTheLowerRow", {0, 0}, {1, 2}, {{0, 0}, {0, 1}, {1, 2}}},
        Line{"TieBackwardsTakesTheLowerRow", {1, 2}, {0, 0}, {{1, 2}, {0, 1}, {0, 0}}},
        Line{"TieTakesTheLowerColumn", {0, 0}, {2, 1}, {{0, 0}, {1, 0}, {2, 1}}},
        Line{"TieBackwardsTakesTheLowerColumn", {2, 1}, {0, 0}, {{2, 1}, {1, 0}, {0, 0}}},
        Line{"BeyondTheLevel",
             {-2, 30},
             {0, 34},
             {{-2, 30}, {-2, 31}, {-1, 32}, {-1, 33}, {0, 34}}}),
    [](const testing::TestParamInfo<Line>& info) { return info.param.name; });

// Rows are the longer side, 39 steps against 30, so the line has one cell for each of the 40 rows.
TEST(LineCells, AcrossTheWholeLevelHasOneCellForEachRow) {
    const Cells cells = lineCells({0, 0}, {39, 30});
    ASSERT_EQ(cells.size(), 40u);
    EXPECT_EQ(cells.front(), (Cell{0, 0}));
    EXPECT_EQ(cells.back(), (Cell{39, 30}));
}

// Between every pair of a spread of cells: a chain of neighbours from one end to the other that
// advances the longer side by exactly one each step, keeps within half a cell of the true line,
// and covers the same cells both ways round.
TEST(LineCells, EveryLineIsTheNearestChainAndTheSameBothWays) {
    // The spread takes in both edges, the cells either side of the middle column and the corners'
    // neighbours, so horizontal, vertical, short and long lines and single-cell lines (a equal to
    // b) all occur.
    Cells ends;
    for (const int row : {0, 1, 5, 13, 20, 38, 39}) {
        for (const int column : {0, 1, 7, 15, 16, 29, 30}) {
            ends.push_back({row, column});
        }
    }
    for (const Cell a : ends) {
        for (const Cell b : ends) {
            SCOPED_TRACE(testing::Message() << "(" << a.row << ", " << a.column << ") to (" << b.row
                                            << ", " << b.column << ")");
            const Cells cells = lineCells(a, b);
            const int rows = b.row - a.row;
            const int columns = b.column - a.column;
            // The longer side sets the count: the line has steps + 1 cells, so (0, 0) to (5, 2)
            // has 6.
            const int steps = std::max(std::abs(rows), std::abs(columns));
            ASSERT_EQ(cells.size(), static_cast<std::size_t>(steps) + 1);
            ASSERT_EQ(cells.front(), a);
            ASSERT_EQ(cells.back(), b);
            for (int i = 1; i <= steps; ++i) {
                const Cell cell = cells[static_cast<std::size_t>(i)];
                // Twice the distance from the line along the shorter side, in units of 1/steps.
                const int rowError = std::abs(2 * ((cell.row - a.row) * steps - i * rows));
                const int columnError =
                    std::abs(2 * ((cell.column - a.column) * steps - i * columns));
                ASSERT_LE(rowError, steps) << "cell " << i;
                ASSERT_LE(columnError, steps) << "cell " << i;
                const Cell before = cells[static_cast<std::size_t>(i) - 1];
                // With steps + 1 cells and both ends fixed, moves of at most one cell force the
                // longer side to advance by exactly one each step.
                ASSERT_LE(std::abs(cell.row - before.row), 1) << "cell " << i;
                ASSERT_LE(std::abs(cell.column - before.column), 1) << "cell " << i;
            }
            // The reversed line from b must give the same cells, so the choice made on a tie
            // cannot depend on the direction of travel.
            Cells back = lineCells(b, a);
            std::reverse(back.begin(), back.end());
            ASSERT_EQ(back, cells);
        }
    }
}

}  // namespace
