/*
 * Tests rectangle and block editing of a level. CellRect gives the cells a selection spans and
 * keeps a moved rectangle inside the level, and CellBlock holds a copied grid of cells and flips
 * it. The functions cleared, flippedLeftRight, flippedTopBottom and withBlock each return a
 * changed copy of a Level. FloatingBlock joins these: a block lifted or pasted onto the level is
 * moved and flipped, then placedOn writes it into a level. The tests read numberedLevel as holding
 * numberOf(row, column) at each cell, so any moved cell shows where it came from.
 */
#include "block_transforms.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>

#include "cell_block.h"
#include "cell_rect.h"
#include "floating_block.h"
#include "numbered_level.h"

using namespace qlb;

namespace {

constexpr int kRows = Level::kRows;
constexpr int kColumns = Level::kColumns;

// Every cell of result is what expected(row, column) says it should hold.
void expectCells(const Level& result, const std::function<CellKind(int, int)>& expected) {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // ASSERT_EQ returns only from this helper, so the first wrong cell is reported and the
            // calling test goes on.
            ASSERT_EQ(result.get(row, column), expected(row, column))
                << "row " << row << ", column " << column;
        }
    }
}

TEST(CellRect, SpansItsCornersGivenInAnyOrder) {
    // Fields are top row, left column, rows and columns. Corners (2, 3) and (6, 10) span 6 - 2 + 1
    // = 5 rows and 10 - 3 + 1 = 8 columns.
    const CellRect expected{2, 3, 5, 8};
    EXPECT_EQ(CellRect::spanning({2, 3}, {6, 10}), expected);
    EXPECT_EQ(CellRect::spanning({6, 10}, {2, 3}), expected);
    EXPECT_EQ(CellRect::spanning({2, 10}, {6, 3}), expected);
    EXPECT_EQ(CellRect::spanning({6, 3}, {2, 10}), expected);
    EXPECT_EQ(CellRect::spanning({4, 4}, {4, 4}), (CellRect{4, 4, 1, 1}));
    EXPECT_EQ(expected.bottomRight(), (Cell{6, 10}));
    EXPECT_TRUE(expected.contains({2, 3}));
    EXPECT_TRUE(expected.contains({6, 10}));
    // Each of these four cells lies one step outside a different side.
    EXPECT_FALSE(expected.contains({7, 10}));
    EXPECT_FALSE(expected.contains({6, 11}));
    EXPECT_FALSE(expected.contains({1, 5}));
    EXPECT_FALSE(expected.contains({4, 2}));
}

struct KeptCase {
    const char* name;
    CellRect rect;
    Cell at;
    Cell topLeft;
    friend std::ostream& operator<<(std::ostream& out, const KeptCase& c) { return out << c.name; }
};

class KeptInside : public testing::TestWithParam<KeptCase> {};

TEST_P(KeptInside, MovesNoFurtherThanTheLevelsEdges) {
    const KeptCase& c = GetParam();
    // keptInside puts the top-left at `at`, then shifts it back inside without changing the size.
    // A 3 by 4 rectangle asked for at (39, 30) starts at (40 - 3, 31 - 4) = (37, 27).
    const CellRect kept = c.rect.keptInside(c.at);
    EXPECT_EQ(kept.topLeft(), c.topLeft);
    EXPECT_EQ(kept.rows, c.rect.rows);
    EXPECT_EQ(kept.columns, c.rect.columns);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptInside,
    testing::Values(KeptCase{"Inside", {0, 0, 3, 4}, {10, 10}, {10, 10}},
                    KeptCase{"PastTheLeftAndTop", {5, 5, 3, 4}, {-2, -9}, {0, 0}},
                    KeptCase{"PastTheRightAndBottom", {0, 0, 3, 4}, {39, 30}, {37, 27}},
                    KeptCase{"TouchingTheRightAndBottom", {0, 0, 3, 4}, {37, 27}, {37, 27}},
                    KeptCase{"TheWholeLevelStaysPut", CellRect::wholeLevel(), {1, 1}, {0, 0}}),
    [](const testing::TestParamInfo<KeptCase>& info) { return info.param.name; });

TEST(CellBlock, IsCopiedFromTheLevelAndFlipsWithinItsOwnSize) {
    // Rows 3 to 4 and columns 4 to 6, so block cell (1, 2) is level cell (4, 6).
    const CellBlock block = CellBlock::copiedFrom(numberedLevel(), {3, 4, 2, 3});
    ASSERT_EQ(block.rows(), 2);
    ASSERT_EQ(block.columns(), 3);
    EXPECT_EQ(block.get(0, 0), numberOf(3, 4));
    EXPECT_EQ(block.get(1, 2), numberOf(4, 6));
    const CellBlock leftRight = block.flippedLeftRight();
    const CellBlock topBottom = block.flippedTopBottom();
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Flips mirror within the block's own size: column c takes column 3 - 1 - c, and row r
            // takes row 2 - 1 - r.
            EXPECT_EQ(leftRight.get(row, column), block.get(row, 2 - column));
            EXPECT_EQ(topBottom.get(row, column), block.get(1 - row, column));
        }
    }
}

TEST(CellBlock, RefusesASizeNoLevelHoldsAndACellOutsideIt) {
    // A size must be 1 to 40 rows and 1 to 31 columns. A get or set outside the block, negative
    // indexes included, throws.
    EXPECT_THROW(CellBlock(0, 1), std::invalid_argument);
    EXPECT_THROW(CellBlock(1, 0), std::invalid_argument);
    EXPECT_THROW(CellBlock(41, 1), std::invalid_argument);
    EXPECT_THROW(CellBlock(1, 32), std::invalid_argument);
    EXPECT_NO_THROW(CellBlock(40, 31));
    CellBlock block(2, 3);
    EXPECT_THROW(block.get(2, 0), std::out_of_range);
    EXPECT_THROW(block.set(0, 3, kSolid), std::out_of_range);
    EXPECT_THROW(block.get(-1, 0), std::out_of_range);
}

// Each transform changes the cells inside its rectangle as it says and no cell outside it.
TEST(BlockTransforms, ChangeTheRectanglesCellsAlone) {
    const Level level = numberedLevel();
    // Rows 10 to 12 and columns 20 to 23. A left-right flip gives column c the value of column 20
    // + 23 - c, so column 20 takes column 23's.
    const CellRect cells{10, 20, 3, 4};
    const auto outside = [&](int row, int column) { return !cells.contains({row, column}); };
    expectCells(cleared(level, cells), [&](int row, int column) {
        return outside(row, column) ? numberOf(row, column) : kEmpty;
    });
    expectCells(flippedLeftRight(level, cells), [&](int row, int column) {
        return outside(row, column) ? numberOf(row, column) : numberOf(row, 20 + 23 - column);
    });
    expectCells(flippedTopBottom(level, cells), [&](int row, int column) {
        return outside(row, column) ? numberOf(row, column) : numberOf(10 + 12 - row, column);
    });
    CellBlock block(2, 2);
    block.set(1, 1, kStrong);  // Empty values overwrite too
    // At (38, 29) the 2 by 2 block exactly fills the level's bottom-right corner, and its three
    // Empty cells replace numbered ones.
    expectCells(withBlock(level, block, {38, 29}), [&](int row, int column) {
        const bool under = row >= 38 && column >= 29;
        return under ? (row == 39 && column == 30 ? kStrong : kEmpty) : numberOf(row, column);
    });
    // withBlock does not shift the block inside: placed at row 39, its second row would be row 40,
    // so it throws.
    EXPECT_THROW(withBlock(level, block, {39, 0}), std::out_of_range);
}

TEST(FloatingBlock, APastedBlockStaysWhollyInsideTheLevel) {
    FloatingBlock floating(CellBlock(3, 5), {39, 30});
    // The asked-for corner (39, 30) is shifted to (40 - 3, 31 - 5) = (37, 26).
    EXPECT_EQ(floating.rect(), (CellRect{37, 26, 3, 5}));
    // moveBy returns false and stays put when the move would leave the level, as the later step
    // from (37, 26) to (36, 25) shows. moveTo clamps like keptInside and returns true because the
    // place changed.
    EXPECT_FALSE(floating.moveBy(1, 0));
    EXPECT_FALSE(floating.moveBy(0, 1));
    EXPECT_TRUE(floating.moveBy(-1, -1));
    EXPECT_EQ(floating.rect().topLeft(), (Cell{36, 25}));
    EXPECT_TRUE(floating.moveTo({-5, -5}));
    EXPECT_EQ(floating.rect().topLeft(), (Cell{0, 0}));
    FloatingBlock whole(CellBlock(40, 31), {0, 0});
    // A block the size of the whole level cannot move at all.
    EXPECT_FALSE(whole.moveBy(0, 1));
    EXPECT_FALSE(whole.moveBy(-1, 0));
}

// Lifted cells taken elsewhere: the place they leave is Empty where they do not land again, and
// stays as it was for a copy; a pasted block leaves nothing Empty.
TEST(FloatingBlock, PlacedOnTheLevelLeavesEmptyOnlyWhatALiftedMoveLeaves) {
    const Level level = numberedLevel();
    const CellRect cells{5, 5, 3, 3};
    for (const bool copy : {false, true}) {
        SCOPED_TRACE(copy ? "copied" : "moved");
        FloatingBlock floating = FloatingBlock::lifted(level, cells, copy);
        // Put back where it was, a lifted block leaves the level unchanged whether moved or
        // copied.
        EXPECT_EQ(floating.placedOn(level), level);  // put back where it was
        ASSERT_TRUE(floating.moveBy(1, 2));
        expectCells(floating.placedOn(level), [&](int row, int column) {
            // After moving by one row and two columns the block covers rows 6 to 8 and columns 7
            // to 9, so cell (6, 7) holds what (5, 5) held.
            if (row >= 6 && row <= 8 && column >= 7 && column <= 9) {
                return numberOf(row - 1, column - 2);
            }
            return cells.contains({row, column}) && !copy ? kEmpty : numberOf(row, column);
        });
    }
    // A block made by copiedFrom was lifted from nowhere, so placing it changes only the cells it
    // covers.
    FloatingBlock pasted(CellBlock::copiedFrom(level, cells), {0, 0});
    expectCells(pasted.placedOn(level), [&](int row, int column) {
        return row < 3 && column < 3 ? numberOf(row + 5, column + 5) : numberOf(row, column);
    });
}

TEST(FloatingBlock, FlipsTheBlockWhereItIs) {
    const Level level = numberedLevel();
    FloatingBlock floating = FloatingBlock::lifted(level, {0, 0, 2, 2}, false);
    floating.flipLeftRight();
    floating.flipTopBottom();
    // The two flips together turn the 2 by 2 block end for end in place: its (0, 0) holds the old
    // (1, 1), and level cell (1, 0) gets the old (0, 1).
    EXPECT_EQ(floating.rect(), (CellRect{0, 0, 2, 2}));
    EXPECT_EQ(floating.block().get(0, 0), numberOf(1, 1));
    EXPECT_EQ(floating.placedOn(level).get(1, 0), numberOf(0, 1));
}

}  // namespace
