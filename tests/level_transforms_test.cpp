/*
 * Checks the level transforms against numberedLevel, where every cell holds a value of its own, so
 * any cell moved to the wrong place changes the comparison. Mirroring and the two flips are
 * checked cell by cell against the cell each value should have come from, and each flip applied
 * twice must give the level back. Shifts are checked one step in each direction with wrap-around
 * at the edges, and for being undone by the opposite shift. Any amount, INT_MIN and INT_MAX
 * included, must act like the equal amount within the level's size.
 */
#include "level_transforms.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "numbered_level.h"

using namespace qlb;

namespace {

// The tests take kRows as 40 and kColumns as 31: the mirrors use 39 − row and 30 − column, and the
// shift amounts treat 40 and 31 as the sizes.
constexpr int kRows = Level::kRows;
constexpr int kColumns = Level::kColumns;

// Column 15 is the middle of 0 … 30 and maps to itself, while 14 and 16 swap, so an off-by-one in
// the mirror shows here.
TEST(LevelTransforms, MirroredColumnTurnsAboutTheMiddleColumn) {
    EXPECT_EQ(mirroredColumn(0), 30);
    EXPECT_EQ(mirroredColumn(14), 16);
    EXPECT_EQ(mirroredColumn(15), 15);
    EXPECT_EQ(mirroredColumn(30), 0);
}

TEST(LevelTransforms, FlipLeftRightSwapsColumnCAndColumn30MinusC) {
    const Level flipped = flippedLeftRight(numberedLevel());
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // ASSERT stops at the first wrong cell, and the streamed row and column say which one,
            // instead of reporting every one of the 1240 cells.
            ASSERT_EQ(flipped.get(row, column), numberOf(row, 30 - column))
                << row << ", " << column;
        }
    }
}

TEST(LevelTransforms, FlipTopBottomSwapsRowRAndRow39MinusR) {
    const Level flipped = flippedTopBottom(numberedLevel());
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            ASSERT_EQ(flipped.get(row, column), numberOf(39 - row, column))
                << row << ", " << column;
        }
    }
}

// Comparing whole levels checks every cell at once, foreign values included.
TEST(LevelTransforms, EachFlipTwiceGivesTheLevelBack) {
    const Level level = numberedLevel();
    EXPECT_EQ(flippedLeftRight(flippedLeftRight(level)), level);
    EXPECT_EQ(flippedTopBottom(flippedTopBottom(level)), level);
}

// name is used both as the test's suffix and when gtest prints the parameter.
struct Shift {
    const char* name;
    int rows;
    int columns;
    friend std::ostream& operator<<(std::ostream& out, const Shift& s) { return out << s.name; }
};

class OneStepShifts : public testing::TestWithParam<Shift> {};

// Every cell moved on by one step, the one that leaves an edge placed at the opposite edge.
TEST_P(OneStepShifts, MoveEveryCellOneStepAndWrapTheEdge) {
    const Shift& shift = GetParam();
    Level expected;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            int toRow = row + shift.rows;
            int toColumn = column + shift.columns;
            // Shifts here are at most one step, so only -1 and kRows can fall outside and need one
            // wrap each; for example Up takes row 0 to row 39.
            if (toRow == -1) {
                toRow = kRows - 1;
            } else if (toRow == kRows) {
                toRow = 0;
            }
            if (toColumn == -1) {
                toColumn = kColumns - 1;
            } else if (toColumn == kColumns) {
                toColumn = 0;
            }
            // The value that started at (row, column) is expected at the wrapped destination.
            expected.set(toRow, toColumn, numberOf(row, column));
        }
    }
    EXPECT_EQ(shifted(numberedLevel(), shift.rows, shift.columns), expected);
}

// gtest needs each generated name to be unique and made only of letters, digits and underscores,
// which these names are.
INSTANTIATE_TEST_SUITE_P(Cases, OneStepShifts,
                         testing::Values(Shift{"Down", 1, 0}, Shift{"Up", -1, 0},
                                         Shift{"Right", 0, 1}, Shift{"Left", 0, -1},
                                         Shift{"DownLeft", 1, -1}, Shift{"UpRight", -1, 1}),
                         [](const testing::TestParamInfo<Shift>& info) { return info.param.name; });

// EXPECT_NE makes sure a shift of four really moved cells, so the round trip is not trivially
// equal; the last check starts with the negative shift.
TEST(LevelTransforms, ShiftByFourIsUndoneByFourTheOtherWay) {
    const Level level = numberedLevel();
    const Level moved = shifted(level, 4, 4);
    EXPECT_NE(moved, level);
    EXPECT_EQ(shifted(moved, -4, -4), level);
    EXPECT_EQ(shifted(shifted(level, -4, 0), 4, 0), level);
}

TEST(LevelTransforms, ShiftByNothingGivesTheLevelBack) {
    const Level level = numberedLevel();
    EXPECT_EQ(shifted(level, 0, 0), level);
}

struct Amount {
    const char* name;
    int rows;
    int columns;
    int sameRows;  // the amounts in 0 … 39 and 0 … 30 that shift the same
    int sameColumns;
    friend std::ostream& operator<<(std::ostream& out, const Amount& a) { return out << a.name; }
};

class ShiftAmounts : public testing::TestWithParam<Amount> {};

// Each amount must act like its remainder taken into 0 … 39 and 0 … 30; for example -43 rows is
// -43 + 2·40 = 37 and -35 columns is -35 + 2·31 = 27.
TEST_P(ShiftAmounts, AreTakenModuloTheSize) {
    const Amount& a = GetParam();
    const Level level = numberedLevel();
    EXPECT_EQ(shifted(level, a.rows, a.columns), shifted(level, a.sameRows, a.sameColumns));
}

// INT_MAX is 2147483647 = 40·53687091 + 7, giving 7 rows, and since 2^5 ≡ 1 mod 31, 2^31 − 1 ≡ 1
// column. INT_MIN is −2147483648, which leaves −8 mod 40 and −2 mod 31, so 32 rows and 29 columns;
// the result is never negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftAmounts,
    testing::Values(Amount{"TheRowsSize", 40, 0, 0, 0}, Amount{"TheColumnsSize", 0, 31, 0, 0},
                    Amount{"MinusTheSize", -40, -31, 0, 0}, Amount{"TwiceTheSize", 80, 62, 0, 0},
                    Amount{"OneMoreThanTheSize", 41, 32, 1, 1},
                    Amount{"NegativeOne", -1, -1, 39, 30},
                    Amount{"NegativeBeyondTheSize", -43, -35, 37, 27},
                    Amount{"Largest", INT_MAX, INT_MAX, 7, 1},
                    Amount{"Lowest", INT_MIN, INT_MIN, 32, 29}),
    [](const testing::TestParamInfo<Amount>& info) { return info.param.name; });

}  // namespace
