/*
 * Tests the level editor's drawing tools through EditorFixture: line and rectangle shapes, fill,
 * mirror painting, whole-level transforms, keyboard drawing and the ways a shape in progress is
 * dropped. A shape is previewed on the view during a drag and written to the store only on
 * release, as one undoable edit. Each Tools test starts with two empty levels, the second shown
 * and the Strong brush chosen. The helpers turn cell lists and level contents into sets of (row,
 * column) pairs, so expected and painted cells compare without regard to order or repeats.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "canvas_keyboard.h"
#include "cells_edit.h"
#include "editor_fixture.h"
#include "fill_region.h"
#include "level_editor.h"
#include "level_set.h"
#include "level_text.h"
#include "level_transforms.h"
#include "line_cells.h"
#include "rectangle_cells.h"

using namespace qlb;

namespace {

using Cells = std::set<std::pair<int, int>>;

// Repeated cells collapse into one entry, so a shape function that lists a cell twice still
// compares equal to the painted level.
Cells asSet(const std::vector<Cell>& cells) {
    Cells set;
    for (const Cell cell : cells) {
        set.insert({cell.row, cell.column});
    }
    return set;
}

// The cells of level that hold kind.
Cells cellsHolding(const LevelStore& store, int level, CellKind kind) {
    Cells set;
    // Scans every row and column of the store, so a cell painted anywhere in the level is found.
    for (int row = 0; row < LevelStore::kRows; ++row) {
        for (int column = 0; column < LevelStore::kColumns; ++column) {
            if (store.get(level, row, column) == kind) {
                set.insert({row, column});
            }
        }
    }
    return set;
}

// Keeps the given cells and adds each one's image under mirroredColumn; a cell on the axis is its
// own image, and the set holds it once.
Cells mirrored(const Cells& cells) {
    Cells all = cells;
    for (const auto& [row, column] : cells) {
        all.insert({row, mirroredColumn(column)});
    }
    return all;
}

// Fixture whose tests draw with the mouse helpers on level index 1 unless they switch levels or
// start their own store.
class Tools : public EditorFixture {
  protected:
    // Two empty levels, the second shown, the brush Strong.
    void SetUp() override {
        // Two levels; selector position 2 shows level index 1, the one strong() reads.
        start(LevelStore(), 2);
        view.userMovesSelector(2);
        editor.Command6_Click();
        // Drops what the setup drew, so a test sees only the drawing its own steps cause.
        view.forget();
    }
    // The painted cells of level index 1, whatever brush left other values there.
    Cells strong() const { return cellsHolding(editor.store(), 1, kStrong); }
    // Undo takes the edit back whole, showing the level it changed, and redo does it again.
    void expectOneEdit(const std::string& before) {
        const std::string after = allSlots(editor.store());
        const int level = editor.currentLevel();
        ASSERT_EQ(editor.history().undoCount(), 1u);
        // Shows the other level before undoing, so the check that undo brings back the changed
        // level is not passed trivially: from level 0 the selector goes to 2, from level 1 to 1.
        view.userMovesSelector(static_cast<std::int16_t>(level == 0 ? 2 : 1));
        editor.undo();
        EXPECT_EQ(allSlots(editor.store()), before);
        EXPECT_EQ(editor.currentLevel(), level);
        editor.redo();
        EXPECT_EQ(allSlots(editor.store()), after);
    }
};

// One shape tool with the function that lists the cells it should paint between two corner cells.
struct ShapeCase {
    const char* name;
    Tool tool;
    std::vector<Cell> (*cells)(Cell, Cell);
    // Lets googletest print a failing case by its name.
    friend std::ostream& operator<<(std::ostream& out, const ShapeCase& c) { return out << c.name; }
};

class Shapes : public Tools, public testing::WithParamInterface<ShapeCase> {};

// The drag passes {20,5} on its way to {6,10}; the painted cells must come only from the press and
// release cells, with nothing of the passing point left behind.
TEST_P(Shapes, PaintTheShapeFromThePressToTheReleaseAsOneEditRecordingNothingBefore) {
    const ShapeCase c = GetParam();
    editor.chooseTool(c.tool);
    const std::string before = allSlots(editor.store());
    press({2, 3});
    moveTo({20, 5});
    moveTo({6, 10});
    // Shown as it would be painted, and nothing recorded yet.
    EXPECT_EQ(allSlots(editor.store()), before);
    EXPECT_FALSE(editor.canUndo());
    EXPECT_FALSE(editor.isModified());
    EXPECT_FALSE(view.points.empty());
    release({6, 10});
    EXPECT_EQ(strong(), asSet(c.cells({2, 3}, {6, 10})));
    // The last change the view was told of covers every painted cell, so the canvas redraws the
    // whole shape at once.
    EXPECT_EQ(view.changes.back().cells.size(), strong().size());
    EXPECT_TRUE(editor.isModified());
    expectOneEdit(before);

    // A second drag with mirror on adds the shape and its image to the first shape as a separate
    // edit, making two in the history.
    editor.toggleMirror();
    drag({30, 2}, {35, 7});
    Cells expected = mirrored(asSet(c.cells({30, 2}, {35, 7})));
    expected.merge(asSet(c.cells({2, 3}, {6, 10})));
    EXPECT_EQ(strong(), expected);
    EXPECT_EQ(editor.history().undoCount(), 2u);
}

// The last argument names each generated test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, Shapes,
    testing::Values(ShapeCase{"Line", Tool::Line, &lineCells},
                    ShapeCase{"Rectangle", Tool::Rectangle, &rectangleOutline},
                    ShapeCase{"FilledRectangle", Tool::FilledRectangle, &filledRectangle}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// Runs once plain and once mirrored; the mirror toggle stays on for the second pass.
TEST_F(Tools, ThePreviewRedrawsOnlyWhatAMoveChangedInTheBrushsColourOrAsStored) {
    for (const bool mirror : {false, true}) {
        if (mirror) {
            editor.toggleMirror();
        }
        editor.chooseTool(Tool::Line);
        press({2, 3});
        moveTo({20, 5});
        // Forgets the first move's drawing, so drawnBars holds only what the move from {20,5} to
        // {6,10} redrew.
        view.forget();
        moveTo({6, 10});
        const auto shape = [mirror](Cell from, Cell to) {
            const Cells cells = asSet(lineCells(from, to));
            return mirror ? mirrored(cells) : cells;
        };
        const Cells before = shape({2, 3}, {20, 5});
        const Cells after = shape({2, 3}, {6, 10});
        // Cells that left the line go back to the background, cells that joined are drawn in the
        // brush's preview colour, and cells in both lines must not be redrawn.
        std::map<std::pair<int, int>, Colour> expected;
        for (const auto& cell : before) {
            if (!after.count(cell)) {
                expected[cell] = RecordingView::kBackground;
            }
        }
        for (const auto& cell : after) {
            if (!before.count(cell)) {
                expected[cell] = Colour{0, 255, 255};
            }
        }
        EXPECT_EQ(drawnBars(), expected) << (mirror ? "mirrored" : "plain");
        // A new brush shows in the whole preview at once.
        view.forget();
        // After another brush is chosen, every preview cell is redrawn, so the count equals the
        // whole line's size.
        editor.Command5_Click();
        EXPECT_EQ(drawnBars().size(), after.size());
        // Restores Strong, then cancels, so the release paints nothing and the second pass starts
        // clean.
        editor.Command6_Click();
        editor.cancelShape();
        release({6, 10});
        EXPECT_TRUE(strong().empty());
    }
}

TEST_F(Tools, AShapeBelongsToItsLevelAndItsToolAndGoesWhenEitherChanges) {
    // A freehand stroke elsewhere, undone: choosing Freehand mid-drag must not go on from it.
    drag({39, 30}, {39, 30});
    editor.undo();
    editor.chooseTool(Tool::Line);
    press({0, 0});
    editor.chooseTool(Tool::Freehand);
    moveTo({0, 1});
    release({0, 1});
    EXPECT_TRUE(strong().empty());

    // Switching the shown level mid-drag drops the shape, so neither level is painted.
    editor.chooseTool(Tool::Rectangle);
    press({2, 2});
    moveTo({5, 5});
    view.userMovesSelector(1);
    release({5, 5});
    EXPECT_TRUE(cellsHolding(editor.store(), 0, kStrong).empty());
    EXPECT_TRUE(cellsHolding(editor.store(), 1, kStrong).empty());

    // Keyboard marks are shapes too and are dropped by a level change in the same way.
    CanvasKeyboard keyboard(editor);
    keyboard.press(CanvasKey::Space, false);  // marks row 0, column 0 on level 1
    view.userMovesSelector(2);
    keyboard.press(CanvasKey::Right, false);
    keyboard.press(CanvasKey::Space, false);  // a new first cell on level 2, painting nothing
    EXPECT_TRUE(strong().empty());
    editor.cancelShape();

    // A transform mid-drag drops the shape as well.
    press({2, 2});
    moveTo({5, 5});
    editor.flipLeftRight();
    release({5, 5});
    EXPECT_TRUE(strong().empty());
    // The flip of the empty level changed nothing, and the release painted nothing.
    EXPECT_FALSE(editor.canUndo());
}

TEST_F(Tools, EscapeDropsTheShapeAndTheRestOfItsDragPaintsNothing) {
    editor.chooseTool(Tool::FilledRectangle);
    const std::string before = allSlots(editor.store());
    press({2, 3});
    moveTo({6, 10});
    view.forget();
    editor.cancelShape();
    // The preview is gone: the canvas shows the cells as the level holds them.
    EXPECT_EQ(view.points.size(), 5u * 8u * LevelCanvas::kPointsPerBar);
    for (const RecordingView::Point& point : view.points) {
        EXPECT_EQ(point.colour, RecordingView::kBackground);
    }
    // Moves and a release after the cancel belong to the dropped drag and change nothing.
    moveTo({9, 12});
    release({9, 12});
    EXPECT_EQ(allSlots(editor.store()), before);
    EXPECT_FALSE(editor.canUndo());
    // The next drag paints again.
    drag({0, 0}, {0, 1});
    EXPECT_EQ(strong(), (Cells{{0, 0}, {0, 1}}));
}

TEST_F(Tools, OutsideTheFrameTheShapeKeepsItsLastCellInsideAndAReleaseThereIsNothing) {
    editor.chooseTool(Tool::Line);
    press({4, 4});
    moveTo({4, 8});
    view.forget();
    editor.Form_MouseMove(1, 0, 400, 100);  // beyond the frame: the line stays as it was
    EXPECT_TRUE(view.points.empty());
    editor.Form_MouseUp(1, 0, 400, 100);
    EXPECT_TRUE(strong().empty());
    EXPECT_FALSE(editor.canUndo());

    // A press outside paints nothing, even released inside.
    editor.Form_MouseDown(1, 0, 5, 5);
    moveTo({4, 8});
    release({4, 8});
    EXPECT_TRUE(strong().empty());

    // Leaving the frame and coming back keeps the shape alive, and the release inside draws the
    // line from {4,4} to {4,6}.
    press({4, 4});
    editor.Form_MouseMove(1, 0, 400, 100);
    moveTo({4, 6});
    release({4, 6});
    EXPECT_EQ(strong(), (Cells{{4, 4}, {4, 5}, {4, 6}}));
}

// Level 0 gets a column-10 wall of value 7 and one solid cell at (5,3), so the fill from (0,0) is
// bounded by the wall and must skip the solid cell.
TEST_F(Tools, FillPaintsTheRegionOfTheClickedValueOnlyAndOnce) {
    LevelStore store;
    for (int row = 0; row < LevelStore::kRows; ++row) {
        store.set(0, row, 10, 7);  // a wall of a foreign value
    }
    store.set(0, 5, 3, kSolid);
    start(store, 1);
    editor.Command5_Click();
    editor.chooseTool(Tool::Fill);
    const std::string before = allSlots(editor.store());
    press({0, 0});
    release({0, 0});
    const Cells painted = cellsHolding(editor.store(), 0, kExplosive);
    // Columns 0 to 9 over 40 rows give 400 cells, less the solid one, for 399.
    EXPECT_EQ(painted.size(), 40u * 10u - 1u);
    EXPECT_FALSE(painted.count({5, 3}));
    EXPECT_FALSE(painted.count({0, 11}));
    expectOneEdit(before);

    // A foreign value is a value like any other.
    editor.Command3_Click();
    press({7, 10});
    release({7, 10});
    EXPECT_TRUE(cellsHolding(editor.store(), 0, 7).empty());
}

TEST_F(Tools, MirrorPaintingPaintsEachFreehandCellAtItsImageInTheSameEditAndTheAxisOnce) {
    editor.toggleMirror();
    ASSERT_TRUE(editor.mirror());
    const std::string before = allSlots(editor.store());
    press({3, 2});
    moveTo({3, 4});
    release({3, 4});
    // Columns 2, 3 and 4 pair with 28, 27 and 26, all in one edit with the stroke.
    EXPECT_EQ(strong(), (Cells{{3, 2}, {3, 3}, {3, 4}, {3, 26}, {3, 27}, {3, 28}}));
    expectOneEdit(before);
    drag({10, 15}, {10, 15});
    EXPECT_TRUE(strong().count({10, 15}));
    // Cell {10,15} is on the axis, so it is painted once and the change lists one cell.
    EXPECT_EQ(view.changes.back().cells.size(), 1u);
    editor.toggleMirror();
    drag({20, 1}, {20, 1});
    EXPECT_FALSE(strong().count({20, 29}));
}

// The store's row 40 and column 31 are no part of a level: no edit of a level's cells reaches
// them, whatever they hold.
TEST(LevelEdit, AReplacedLevelLeavesRowFortyAndColumnThirtyOneAlone) {
    LevelSet levels;
    levels.setCount(1);
    levels.store().set(0, 0, 0, kSolid);
    levels.store().set(0, 40, 31, 5);
    levels.store().set(0, 40, 0, 6);
    levels.store().set(0, 0, 31, 7);
    // The solid cell at (0,0) must end at (1,0) after the flip and the one-step shift, while the
    // three values set outside the level stay as they were.
    CellsEdit::replacing(levels, 0, flippedLeftRight(levels.level(0))).apply(levels);
    CellsEdit::replacing(levels, 0, shifted(levels.level(0), 1, 1)).apply(levels);
    EXPECT_EQ(levels.store().get(0, 1, 0), kSolid);
    EXPECT_EQ(levels.store().get(0, 40, 31), 5);
    EXPECT_EQ(levels.store().get(0, 40, 0), 6);
    EXPECT_EQ(levels.store().get(0, 0, 31), 7);
}

TEST_F(Tools, TransformsMoveEveryValueOfTheLevelAsOneEditEach) {
    LevelStore store;
    for (int row = 0; row < LevelStore::kRows; ++row) {
        for (int column = 0; column < LevelStore::kColumns; ++column) {
            // Every cell of level index 1 gets a value of its own, some negative, so any misplaced
            // cell shows in the comparison.
            store.set(1, row, column, static_cast<CellKind>(row * 31 + column - 600));
        }
    }
    start(store, 2);
    view.userMovesSelector(2);
    const Level original = editor.document().levels().level(1);
    struct Transform {
        void (*run)(LevelEditor&);
        Level expected;
    };
    const Transform transforms[] = {
        {[](LevelEditor& e) { e.flipLeftRight(); }, flippedLeftRight(original)},
        {[](LevelEditor& e) { e.flipTopBottom(); }, flippedTopBottom(original)},
        {[](LevelEditor& e) { e.shiftLevel(0, -1); }, shifted(original, 0, -1)},
        {[](LevelEditor& e) { e.shiftLevel(0, 1); }, shifted(original, 0, 1)},
        {[](LevelEditor& e) { e.shiftLevel(-1, 0); }, shifted(original, -1, 0)},
        {[](LevelEditor& e) { e.shiftLevel(1, 0); }, shifted(original, 1, 0)},
    };
    // Each transform is undone before the next, so all start from the original level and each must
    // add exactly one edit.
    for (const Transform& transform : transforms) {
        const std::string before = allSlots(editor.store());
        transform.run(editor);
        EXPECT_EQ(editor.document().levels().level(1), transform.expected);
        EXPECT_EQ(editor.history().undoCount(), 1u);
        editor.undo();
        EXPECT_EQ(allSlots(editor.store()), before);
        EXPECT_EQ(editor.currentLevel(), 1);
        EXPECT_EQ(editor.document().levels().level(1), original);
    }
}

TEST_F(Tools, FromTheKeyboardSpaceMarksTheFirstCellAndPaintsToTheCursorOrFills) {
    CanvasKeyboard keyboard(editor);
    editor.chooseTool(Tool::Rectangle);
    // Marks {0,0}; three Right and Down pairs bring the cursor to {3,3}, where the second Space
    // paints the outline.
    keyboard.press(CanvasKey::Space, false);
    for (int i = 0; i < 3; ++i) {
        keyboard.press(CanvasKey::Right, false);
        keyboard.press(CanvasKey::Down, false);
    }
    EXPECT_TRUE(strong().empty());
    keyboard.press(CanvasKey::Space, false);
    EXPECT_EQ(strong(), asSet(rectangleOutline({0, 0}, {3, 3})));
    EXPECT_EQ(editor.history().undoCount(), 1u);

    // A Space after a cancel starts afresh, so the history still holds only the outline.
    keyboard.press(CanvasKey::Space, false);
    keyboard.press(CanvasKey::Left, false);
    editor.cancelShape();
    keyboard.press(CanvasKey::Space, false);  // a new first cell, not the end of the old shape
    EXPECT_EQ(editor.history().undoCount(), 1u);
    editor.cancelShape();

    editor.chooseTool(Tool::Fill);
    keyboard.press(CanvasKey::Home, false);
    keyboard.press(CanvasKey::Down, false);  // row 4, column 0: outside the outline
    keyboard.press(CanvasKey::Space, false);
    // Everything but the four cells the outline closes in.
    EXPECT_EQ(strong().size(), 40u * 31u - 4u);
}

// A tool change, and then an undo, each drop the shape, so neither release paints and no shape
// remains active.
TEST_F(Tools, UndoOrAnotherToolDropsAShapeBeingDraggedOut) {
    editor.chooseTool(Tool::Line);
    press({1, 1});
    moveTo({1, 5});
    editor.chooseTool(Tool::Rectangle);
    release({1, 5});
    EXPECT_TRUE(strong().empty());
    press({1, 1});
    moveTo({1, 5});
    editor.undo();
    release({1, 5});
    EXPECT_TRUE(strong().empty());
    EXPECT_FALSE(editor.shapeActive());
}

}  // namespace
