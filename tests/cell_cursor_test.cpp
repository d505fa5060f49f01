/*
 * Tests CellCursor, a row and column position on the 40 by 31 grid. It moves by relative steps and
 * clamps at the edges, maps to a canvas pointer, and describes its cell in words.
 */
#include "cell_cursor.h"

#include <gtest/gtest.h>

using namespace qlb;

namespace {

TEST(CellCursor, MovesByCellsAndStopsAtEveryEdgeOfTheGrid) {
    CellCursor cursor;
    // Moves are relative and clamped: from (0, 0) a step of (-1, -1) stays at (0, 0), and (100,
    // 100) stops at (39, 30).
    cursor.move(-1, -1);
    EXPECT_EQ(cursor.cell().row, 0);
    EXPECT_EQ(cursor.cell().column, 0);
    cursor.move(2, 3);
    EXPECT_EQ(cursor.cell().row, 2);
    EXPECT_EQ(cursor.cell().column, 3);
    cursor.toRowEnd();
    EXPECT_EQ(cursor.cell().column, 30);
    cursor.move(100, 100);
    EXPECT_EQ(cursor.cell().row, 39);
    EXPECT_EQ(cursor.cell().column, 30);
    cursor.toRowStart();
    EXPECT_EQ(cursor.cell().row, 39);
    EXPECT_EQ(cursor.cell().column, 0);
}

TEST(CellCursor, ItsPointerLiesInItsCellInsideThePaintingBoundsAllOverTheGrid) {
    for (int row = 0; row < LevelStore::kRows; ++row) {
        for (int column = 0; column < LevelStore::kColumns; ++column) {
            CellCursor cursor;
            cursor.move(row, column);
            const LevelCanvas::BarStart pointer = cursor.pointer();
            // For every cell, the pointer must lie strictly inside the painting bounds, and
            // pointerCell must map it back to the same cell.
            ASSERT_TRUE(LevelCanvas::kPaintingBounds.containsStrictly(pointer.x0, pointer.y));
            const Cell cell = LevelCanvas::pointerCell(pointer.x0, pointer.y);
            ASSERT_EQ(cell.row, row);
            ASSERT_EQ(cell.column, column);
        }
    }
}

TEST(CellCursor, DescribesItsCellCountingFromOneWithTheKindsName) {
    CellCursor cursor;
    cursor.move(2, 6);
    // Row 2 and column 6 show as 3 and 7, and a value with no kind name is written as "value" and
    // the number.
    EXPECT_EQ(cursor.describe(kStrong), "row 3, column 7: Strong");
    EXPECT_EQ(cursor.describe(kEmpty), "row 3, column 7: Empty");
    EXPECT_EQ(cursor.describe(-7), "row 3, column 7: value -7");
}

}  // namespace
