/*
 * Tests rectangleOutline and filledRectangle, which take two opposite corner cells in any order
 * and list the border cells or all the cells. The parameterised cases compare the lists as sorted
 * sets under each ordering of the corners, and for thin and single-cell rectangles. Separate tests
 * pin the listing order: clockwise from the top left for the outline, and row by row for the fill.
 */
#include "rectangle_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <tuple>
#include <vector>

#include "cell_printing.h"

using namespace qlb;

namespace {

using Cells = std::vector<Cell>;

struct Rectangle {
    const char* name;
    Cell a;
    Cell b;
    Cells outline;  // in any order
    Cells filled;   // in any order
    friend std::ostream& operator<<(std::ostream& out, const Rectangle& r) { return out << r.name; }
};

// Both as sets, so that a cell given twice shows as well as one missing or one too many.
class Rectangles : public testing::TestWithParam<Rectangle> {};

// In rectangles at most two cells thick every cell is on the border, so the outline must not list
// the cells that two edges share twice.
TEST_P(Rectangles, OutlineHoldsEachBorderCellOnce) {
    const Rectangle& r = GetParam();
    EXPECT_EQ(sortedCells(rectangleOutline(r.a, r.b)), sortedCells(r.outline));
}

TEST_P(Rectangles, FilledHoldsEachCellOnce) {
    const Rectangle& r = GetParam();
    EXPECT_EQ(sortedCells(filledRectangle(r.a, r.b)), sortedCells(r.filled));
}

// Rows 1 to 3 and columns 2 to 5 give twelve cells; only (2,3) and (2,4) are inside, which leaves
// ten on the border.
const Cells kThreeByFourOutline{{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 2},
                                {2, 5}, {3, 2}, {3, 3}, {3, 4}, {3, 5}};
const Cells kThreeByFourFilled{{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 2}, {2, 3},
                               {2, 4}, {2, 5}, {3, 2}, {3, 3}, {3, 4}, {3, 5}};
const Cells kTwoByTwo{{6, 8}, {6, 9}, {7, 8}, {7, 9}};
const Cells kOneTall{{4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}};
const Cells kOneWide{{2, 3}, {3, 3}, {4, 3}, {5, 3}};

INSTANTIATE_TEST_SUITE_P(
    Cases, Rectangles,
    testing::Values(
        Rectangle{"TopLeftToBottomRight", {1, 2}, {3, 5}, kThreeByFourOutline, kThreeByFourFilled},
        Rectangle{"BottomRightToTopLeft", {3, 5}, {1, 2}, kThreeByFourOutline, kThreeByFourFilled},
        Rectangle{"TopRightToBottomLeft", {1, 5}, {3, 2}, kThreeByFourOutline, kThreeByFourFilled},
        Rectangle{"BottomLeftToTopRight", {3, 2}, {1, 5}, kThreeByFourOutline, kThreeByFourFilled},
        Rectangle{"TwoByTwoIsAllBorder", {7, 9}, {6, 8}, kTwoByTwo, kTwoByTwo},
        Rectangle{"OneTall", {4, 6}, {4, 2}, kOneTall, kOneTall},
        Rectangle{"OneWide", {5, 3}, {2, 3}, kOneWide, kOneWide},
        Rectangle{"SingleCell", {7, 7}, {7, 7}, {{7, 7}}, {{7, 7}}}),
    [](const testing::TestParamInfo<Rectangle>& info) { return info.param.name; });

// The corners are given bottom-right first, yet the list starts at (1,2), runs right along row 1,
// down column 5, left along row 3, and up column 2.
TEST(RectangleCells, OutlineRunsClockwiseFromTheTopLeft) {
    EXPECT_EQ(
        rectangleOutline({3, 5}, {1, 2}),
        (Cells{{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 5}, {3, 5}, {3, 4}, {3, 3}, {3, 2}, {2, 2}}));
}

TEST(RectangleCells, FilledRunsRowByRowFromTheTop) {
    EXPECT_EQ(filledRectangle({2, 4}, {1, 2}),
              (Cells{{1, 2}, {1, 3}, {1, 4}, {2, 2}, {2, 3}, {2, 4}}));
}

// Corners (39,0) and (0,30) span the whole 40-by-31 used area: 2 × (40 + 31) − 4 = 138 cells,
// because each corner lies on two edges.
TEST(RectangleCells, WholeLevelOutlineHasEveryEdgeCellOnce) {
    const Cells outline = rectangleOutline({39, 0}, {0, 30});
    EXPECT_EQ(outline.size(), 2u * (40 + 31) - 4);
    const Cells unique = sortedCells(outline);
    // A sorted list with no two equal neighbours holds no repeated cell.
    EXPECT_EQ(std::adjacent_find(unique.begin(), unique.end()), unique.end());
    for (const Cell cell : outline) {
        EXPECT_TRUE(cell.row == 0 || cell.row == 39 || cell.column == 0 || cell.column == 30)
            << cell.row << ", " << cell.column;
    }
}

}  // namespace
