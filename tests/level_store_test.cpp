/*
 * Tests LevelStore, a fixed grid of 16-bit cell values addressed by level, row and column, whose
 * slots reach one row and one column past the used area. The helpers fill or check only the used
 * area of kRows by kColumns, which lets the tests show that clearLevel, shiftDown and shiftUp
 * leave the spare row and column alone. Out-of-range indexes throw std::out_of_range naming the
 * index and its range.
 */
#include "level_store.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

using namespace qlb;

namespace {

// Gives every cell of the used area of a level a value that tells the level apart.
void fillLevel(LevelStore& store, int level, CellKind value) {
    for (int row = 0; row < LevelStore::kRows; ++row) {
        for (int column = 0; column < LevelStore::kColumns; ++column) {
            store.set(level, row, column, value);
        }
    }
}

// Returns false at the first cell that differs; cells outside the used area are not looked at.
bool levelHolds(const LevelStore& store, int level, CellKind value) {
    for (int row = 0; row < LevelStore::kRows; ++row) {
        for (int column = 0; column < LevelStore::kColumns; ++column) {
            if (store.get(level, row, column) != value) {
                return false;
            }
        }
    }
    return true;
}

TEST(LevelStore, NewStoreIsEmptyEverywhereIncludingTheSpareRowAndColumn) {
    LevelStore store;
    // kLevelSlots, kRowSlots and kColumnSlots count every slot, so this reaches the spare row and
    // column too.
    for (int level = 0; level < LevelStore::kLevelSlots; ++level) {
        for (int row = 0; row < LevelStore::kRowSlots; ++row) {
            for (int column = 0; column < LevelStore::kColumnSlots; ++column) {
                ASSERT_EQ(store.get(level, row, column), kEmpty)
                    << level << " " << row << " " << column;
            }
        }
    }
}

TEST(LevelStore, KeepsAnySixteenBitValue) {
    LevelStore store;
    // The highest index of each kind, 20, 40 and 31, holds the most negative value.
    store.set(20, 40, 31, -32768);
    store.set(0, 0, 0, 32767);
    store.set(7, 13, 5, 7);
    EXPECT_EQ(store.get(20, 40, 31), -32768);
    EXPECT_EQ(store.get(0, 0, 0), 32767);
    EXPECT_EQ(store.get(7, 13, 5), 7);
    // A neighbour of a set cell keeps kEmpty.
    EXPECT_EQ(store.get(7, 13, 6), kEmpty);
}

struct BadIndex {
    int level, row, column;
    const char* message;
    friend std::ostream& operator<<(std::ostream& out, const BadIndex& bad) {
        return out << bad.level << "," << bad.row << "," << bad.column;
    }
};

class LevelStoreIndex : public testing::TestWithParam<BadIndex> {};

TEST_P(LevelStoreIndex, OutOfRangeFailsNamingTheIndexAndItsRange) {
    const BadIndex bad = GetParam();
    LevelStore store;
    try {
        store.get(bad.level, bad.row, bad.column);
        // Reached only if get returned without throwing.
        FAIL() << "get did not fail";
    } catch (const std::out_of_range& error) {
        // The message must match exactly, naming which index failed, its value and the inclusive
        // range from 0 to the last slot.
        EXPECT_STREQ(error.what(), bad.message);
    }
    // set checks its indexes the same way get does.
    EXPECT_THROW(store.set(bad.level, bad.row, bad.column, 1), std::out_of_range);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelStoreIndex,
    testing::Values(BadIndex{21, 0, 0, "level index 21 is out of range 0 to 20"},
                    BadIndex{-1, 0, 0, "level index -1 is out of range 0 to 20"},
                    BadIndex{0, 41, 0, "row index 41 is out of range 0 to 40"},
                    BadIndex{0, -1, 0, "row index -1 is out of range 0 to 40"},
                    BadIndex{0, 0, 32, "column index 32 is out of range 0 to 31"},
                    BadIndex{0, 0, -1, "column index -1 is out of range 0 to 31"}));

TEST(LevelStore, ClearLevelEmptiesOnlyTheUsedAreaOfThatLevel) {
    LevelStore store;
    fillLevel(store, 3, kStrong);
    fillLevel(store, 4, kSolid);
    // Row 40 and column 31 lie outside the used area, so clearLevel must keep their 9s.
    store.set(3, 40, 0, 9);
    store.set(3, 0, 31, 9);
    store.clearLevel(3);
    EXPECT_TRUE(levelHolds(store, 3, kEmpty));
    EXPECT_EQ(store.get(3, 40, 0), 9);
    EXPECT_EQ(store.get(3, 0, 31), 9);
    EXPECT_TRUE(levelHolds(store, 4, kSolid));
}

TEST(LevelStore, ShiftDownMovesLaterLevelsAndLeavesTheLastSlotAsItWas) {
    LevelStore store;
    for (int level = 0; level <= 4; ++level) {
        fillLevel(store, level, static_cast<CellKind>(10 + level));
    }
    store.set(3, 40, 31, 99);  // outside the used area: not copied
    // Slots 2 and 3 each take the next slot's used area: 13 and 14 move into 2 and 3, and slot 4
    // keeps 14, so 14 now appears twice.
    store.shiftDown(2, 4);
    EXPECT_TRUE(levelHolds(store, 0, 10));
    EXPECT_TRUE(levelHolds(store, 1, 11));
    EXPECT_TRUE(levelHolds(store, 2, 13));
    EXPECT_TRUE(levelHolds(store, 3, 14));
    EXPECT_TRUE(levelHolds(store, 4, 14));
    // Slot 3's 99 at (40, 31) was outside the used area, so slot 2's spare cell stays kEmpty.
    EXPECT_EQ(store.get(2, 40, 31), kEmpty);
}

TEST(LevelStore, ShiftDownFromAtOrBeyondCountCopiesNothing) {
    LevelStore store;
    fillLevel(store, 2, 5);
    fillLevel(store, 3, 6);
    // A from equal to count, or past it, leaves no slot to copy.
    store.shiftDown(2, 2);
    store.shiftDown(3, 2);
    EXPECT_TRUE(levelHolds(store, 2, 5));
    EXPECT_TRUE(levelHolds(store, 3, 6));
}

TEST(LevelStore, ShiftDownIntoTheLastSlotReadsNoSlotBeyondIt) {
    LevelStore store;
    fillLevel(store, 20, 8);
    // Copies slot 20 into 19, the highest read allowed; a count of 21 would need slot 21 and
    // throws.
    store.shiftDown(19, 20);
    EXPECT_TRUE(levelHolds(store, 19, 8));
    EXPECT_THROW(store.shiftDown(20, 21), std::out_of_range);
}

TEST(LevelStore, ShiftUpUndoesShiftDownOverTheLevelsInUse) {
    LevelStore store;
    for (int level = 0; level <= 5; ++level) {
        fillLevel(store, level, static_cast<CellKind>(10 + level));
    }
    // After shiftDown, slots 2 to 5 hold 13, 14, 15, 15; shiftUp then copies each slot from the
    // top down into the next higher one, restoring 13, 14, 15 to slots 3 to 5, while slot 2 keeps
    // 13.
    store.shiftDown(2, 5);
    store.shiftUp(2, 5);
    for (int level = 0; level <= 5; ++level) {
        EXPECT_TRUE(levelHolds(store, level, static_cast<CellKind>(10 + (level == 2 ? 3 : level))))
            << level;
    }
    store.set(20, 40, 31, 99);
    fillLevel(store, 19, 7);
    // Copies slot 19 into 20, the highest write allowed, and only its used area, so the 99 in slot
    // 20's spare cell stays.
    store.shiftUp(19, 20);
    EXPECT_TRUE(levelHolds(store, 20, 7));
    EXPECT_EQ(store.get(20, 40, 31), 99);
    EXPECT_THROW(store.shiftUp(20, 21), std::out_of_range);
}

}  // namespace
