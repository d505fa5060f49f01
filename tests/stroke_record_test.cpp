/*
 * Tests StrokeRecord, which gathers the cell changes of one stroke on a level. Each painted cell
 * is kept once, in the order first painted, with the value it held before its first paint and the
 * kind of its last paint. restart clears the cells and sets the level. paint rejects cells outside
 * the 40-by-31 used area with std::out_of_range and records nothing for them.
 */
#include "stroke_record.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace qlb;

namespace {

using Changes = std::vector<CellChange>;

Changes cellsOf(const StrokeRecord& stroke) {
    return {stroke.cells().begin(), stroke.cells().end()};
}

TEST(StrokeRecord, KeepsEachCellOnceWithItsFirstValueAndItsLastPaint) {
    StrokeRecord stroke;
    stroke.restart(4);
    stroke.paint(3, 7, 7, kSolid);
    stroke.paint(0, 30, kEmpty, kSolid);
    stroke.paint(3, 7, kSolid, kExplosive);
    // A paint that leaves a cell's value as it was is still recorded as a cell of the stroke.
    stroke.paint(39, 0, kStrong, kStrong);
    stroke.paint(3, 7, kExplosive, kStrong);
    EXPECT_EQ(stroke.level(), 4);
    // Cell (3,7) keeps its first value 7 from the first paint and takes kStrong from the last, and
    // it stays in first position.
    EXPECT_EQ(cellsOf(stroke),
              (Changes{{3, 7, 7, kStrong}, {0, 30, kEmpty, kSolid}, {39, 0, kStrong, kStrong}}));
    EXPECT_TRUE(stroke.changedAny());
}

TEST(StrokeRecord, RestartForgetsEveryCell) {
    StrokeRecord stroke;
    stroke.paint(3, 7, kEmpty, kSolid);
    stroke.paint(3, 8, kEmpty, kSolid);
    stroke.restart(2);
    EXPECT_TRUE(stroke.cells().empty());
    EXPECT_EQ(stroke.level(), 2);
    stroke.paint(3, 8, kSolid, kStrong);
    EXPECT_EQ(cellsOf(stroke), (Changes{{3, 8, kSolid, kStrong}}));
}

// changedAny holds only when some cell's final kind differs from its first value, so a cell
// painted back to its value, or a paint onto the same value, counts as no change.
TEST(StrokeRecord, CellsPaintedBackToTheirValueChangeNothing) {
    StrokeRecord stroke;
    EXPECT_FALSE(stroke.changedAny());
    stroke.paint(5, 5, kSolid, kSolid);
    stroke.paint(6, 5, kEmpty, kStrong);
    stroke.paint(6, 5, kStrong, kEmpty);
    EXPECT_FALSE(stroke.changedAny());
}

TEST(StrokeRecord, ACellOutsideTheUsedAreaFailsNamingIt) {
    StrokeRecord stroke;
    for (const auto& [row, column] : {std::pair{40, 0}, {0, 31}, {-1, 0}, {0, -1}, {39, 31}}) {
        EXPECT_THROW(stroke.paint(row, column, kEmpty, kSolid), std::out_of_range)
            << row << ", " << column;
    }
    try {
        stroke.paint(5, 31, kEmpty, kSolid);
        FAIL() << "no failure";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(),
                     "a stroke painted row 5, column 31, outside the used area of a level");
    }
    // None of the rejected paints left a cell behind.
    EXPECT_TRUE(stroke.cells().empty());
}

}  // namespace
