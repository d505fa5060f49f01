/*
 * Checks PointerPath, which turns pointer positions into level cells. pressAt sets where a stroke
 * starts, and each moveTo returns the cells strictly between the previous position's cell and the
 * new one, in the order travelled. Cases cover moves within one cell or onto a neighbour (none
 * between), both directions along a row, and moves from outside the frame or past it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "pointer_path.h"

using namespace qlb;

namespace {

using Cells = std::vector<Cell>;

struct MoveCase {
    const char* name;
    double fromX, fromY, toX, toY;
    Cells between;
    friend std::ostream& operator<<(std::ostream& out, const MoveCase& c) { return out << c.name; }
};

class FreehandMove : public testing::TestWithParam<MoveCase> {};

// Row 0's cell areas start at x 9, 19, 29 … and y 9; row 1's at y 14.
TEST_P(FreehandMove, GivesTheCellsBetweenTheEndsOwnCells) {
    const MoveCase c = GetParam();
    PointerPath path;
    path.pressAt(c.fromX, c.fromY);
    EXPECT_EQ(path.moveTo(c.toX, c.toY), c.between);
}

// With cells 10 wide from x 9, x 4 lies before column 0, so column 0 counts as between; x 330 lies
// past column 30, and the cells returned stop at 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreehandMove,
    testing::Values(MoveCase{"SameCell", 12, 12, 15, 12, {}},
                    MoveCase{"NeighbourCell", 12, 12, 22, 12, {}},
                    MoveCase{"DiagonalNeighbour", 12, 12, 22, 16, {}},
                    MoveCase{"AlongARow", 12, 12, 52, 12, {{0, 1}, {0, 2}, {0, 3}}},
                    MoveCase{"BackAlongARow", 52, 12, 12, 12, {{0, 3}, {0, 2}, {0, 1}}},
                    MoveCase{"InFromOutsideTheFrame", 4, 12, 42, 12, {{0, 0}, {0, 1}, {0, 2}}},
                    MoveCase{"OutOfTheFrame", 282, 12, 330, 12, {{0, 28}, {0, 29}, {0, 30}}}),
    [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

TEST(PointerPath, EachMoveGoesOnFromWhereTheLastEnded) {
    PointerPath path;
    path.pressAt(12, 12);
    EXPECT_EQ(path.moveTo(42, 12), (Cells{{0, 1}, {0, 2}}));
    // This move starts from column 3, where the last one ended; y 27 lies in row 3, so rows 1 and
    // 2 of column 3 are between. The following pressAt starts a new stroke from column 0.
    EXPECT_EQ(path.moveTo(42, 27), (Cells{{1, 3}, {2, 3}}));
    path.pressAt(12, 12);
    EXPECT_EQ(path.moveTo(32, 12), (Cells{{0, 1}}));
}

}  // namespace
