/*
 * Checks the Select tool: marking a rectangle by drag, click, Select All or keyboard; acting on
 * the marked cells with cut, delete, flips, shifts and drags as one undoable edit; and floating
 * blocks brought in by paste, which move by drag and arrows, stay inside the level, and are placed
 * with Enter or dropped with Escape. Selections builds on EditorFixture, starting each test with
 * two patterned levels and the second shown. It compares the shown level, the undo history, the
 * clipboard and its origin, and the bars the canvas drew against results worked out by the
 * transform functions, FloatingBlock and withBlock. SelectionOperations runs one table of
 * operations through a single test on the same selection.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "block_text.h"
#include "block_transforms.h"
#include "canvas_keyboard.h"
#include "editor_fixture.h"
#include "editor_messages.h"
#include "floating_block.h"
#include "kind_colours.h"
#include "level_editor.h"
#include "level_set.h"
#include "level_text.h"
#include "level_transforms.h"
#include "mouse_masks.h"

using namespace qlb;

namespace {

// The four kinds and a foreign value in turn, so that a cell in the wrong place mostly shows.
LevelStore patterned() {
    LevelStore store;
    for (int level = 0; level < 2; ++level) {
        for (int row = 0; row < LevelStore::kRows; ++row) {
            for (int column = 0; column < LevelStore::kColumns; ++column) {
                // Neighbours differ: a column on adds 3 and a row on adds 7, neither a multiple of
                // 5, and the second level adds 1. For row 0, column 1 of level 1, (0 + 3 + 1) % 5
                // is 4, so that cell gets the foreign value 9.
                const int value = (row * 7 + column * 3 + level) % 5;
                store.set(level, row, column, static_cast<CellKind>(value == 4 ? 9 : value));
            }
        }
    }
    return store;
}

class Selections : public EditorFixture {
  public:
    // For the cases of a table to drag with.
    using EditorFixture::moveTo;
    using EditorFixture::press;
    using EditorFixture::release;

  protected:
    // Two patterned levels, the second shown, with the Select tool.
    void SetUp() override {
        start(patterned(), 2);
        // Selector position 2 shows the level at index 1, which the operation test checks
        // currentLevel against.
        view.userMovesSelector(2);
        editor.chooseTool(Tool::Select);
        view.forget();
    }
    Level shown() const { return editor.document().levels().level(editor.currentLevel()); }
    std::optional<CellRect> selected() const { return editor.selection().selected(); }
    std::optional<CellRect> floating() const {
        const FloatingBlock* const block = editor.selection().floating();
        // A rect only while a block floats; a plain selection shows as nullopt here.
        return block ? std::optional(block->rect()) : std::nullopt;
    }
    // Undo takes the last edit back whole and redo does it again.
    void expectOneEdit(const Level& before, const Level& after) {
        EXPECT_EQ(shown(), after);
        // Exactly one history entry, so the operation was not split into several edits.
        ASSERT_EQ(editor.history().undoCount(), 1u);
        editor.undo();
        EXPECT_EQ(shown(), before);
        editor.redo();
        EXPECT_EQ(shown(), after);
    }
    // What the canvas shows of each cell, the level as drawn at the start and every bar drawn
    // since, is the colour of what `looks` holds there.
    void expectCanvasShows(const Level& looks, const Level& drawnAtStart) const {
        const KindColours colours(RecordingView::kBackground);
        const auto colourOf = [&](CellKind kind) {
            // Kinds without a colour show as background, both in the expectation and in the level
            // drawn at the start.
            return KindColours::has(kind) ? colours[kind] : RecordingView::kBackground;
        };
        const auto bars = drawnBars();
        for (int row = 0; row < Level::kRows; ++row) {
            for (int column = 0; column < Level::kColumns; ++column) {
                // A bar drawn over a cell decides what it shows; otherwise it keeps the colour of
                // its kind in drawnAtStart.
                const auto drawn = bars.find({row, column});
                const Colour shows =
                    drawn != bars.end() ? drawn->second : colourOf(drawnAtStart.get(row, column));
                ASSERT_EQ(shows, colourOf(looks.get(row, column)))
                    << "row " << row << ", column " << column;
            }
        }
    }
};

TEST(SelectionDescription, NamesTheRowsAndColumnsCountedFromOne) {
    using EditorMessages::selectionDescription;
    // A CellRect holds top row, left column, row count and column count, from zero: {2, 9, 3, 5}
    // covers rows 2 to 4 and columns 9 to 13, told as 3–5 and 10–14.
    EXPECT_EQ(selectionDescription({2, 9, 3, 5}, false),
              "rows 3\u20135, columns 10\u201314 selected");
    EXPECT_EQ(selectionDescription({2, 9, 1, 5}, false), "row 3, columns 10\u201314 selected");
    // A single row or column is named alone, without a range.
    EXPECT_EQ(selectionDescription({0, 30, 1, 1}, false), "row 1, column 31 selected");
    // The whole level runs to row 40 and column 31, and a floating block adds how Enter and Escape
    // end it.
    EXPECT_EQ(selectionDescription(CellRect::wholeLevel(), true),
              "a block floating at rows 1\u201340, columns 1\u201331; Enter places it, Escape "
              "drops it");
}

TEST_F(Selections, ADragMarksTheRectangleAClickOneCellAndNeitherIsAnEdit) {
    const Level before = shown();
    press({6, 10});
    moveTo({20, 2});
    // spanning takes two corners in either order, here the press cell {6, 10} and the pointer at
    // {20, 2}.
    EXPECT_EQ(selected(), CellRect::spanning({6, 10}, {20, 2}));
    moveTo({2, 3});
    release({2, 3});
    // The press cell stays a corner: {2, 3} to {6, 10} is 5 rows by 8 columns.
    EXPECT_EQ(selected(), (CellRect{2, 3, 5, 8}));
    EXPECT_EQ(shown(), before);
    EXPECT_FALSE(editor.canUndo());
    EXPECT_FALSE(editor.isModified());
    EXPECT_TRUE(view.points.empty());

    drag({30, 30}, {30, 30});
    EXPECT_EQ(selected(), (CellRect{30, 30, 1, 1}));
    // Out of the frame, the corner stays at the last cell inside.
    press({1, 1});
    moveTo({3, 4});
    editor.Form_MouseMove(1, 0, 400, 100);
    editor.Form_MouseUp(1, 0, 400, 100);
    // {1, 1} to {3, 4}: 3 rows by 4 columns.
    EXPECT_EQ(selected(), (CellRect{1, 1, 3, 4}));

    editor.selectAll();
    EXPECT_EQ(selected(), CellRect::wholeLevel());
    // Escape drops the selection; neither it nor Select All is an edit.
    editor.escape();
    EXPECT_EQ(selected(), std::nullopt);
    EXPECT_FALSE(editor.canUndo());
}

struct OperationCase {
    const char* name;
    // Takes the fixture as well, so that drag cases can press and move the pointer themselves.
    std::function<void(Selections&, LevelEditor&)> run;
    // The level after the operation on the selection {5, 6, 4, 3} of the level before.
    std::function<Level(const Level&)> result;
    CellRect selectedAfter;
    friend std::ostream& operator<<(std::ostream& out, const OperationCase& c) {
        return out << c.name;
    }
};

class SelectionOperations : public Selections, public testing::WithParamInterface<OperationCase> {
  public:
    // Rows 5–8 and columns 6–8, the rectangle that drag({5, 6}, {8, 8}) marks.
    static constexpr CellRect kSelected{5, 6, 4, 3};
    // The selection's cells moved rows down and columns right, as one move.
    static Level moved(const Level& level, int rows, int columns, bool copy = false) {
        // Lifting, moving and placing in one go gives the level a move should leave; copy is set
        // for the Ctrl-drag case, which copies rather than moves.
        FloatingBlock block = FloatingBlock::lifted(level, kSelected, copy);
        block.moveBy(rows, columns);
        return block.placedOn(level);
    }
};

// Each acts on the selected cells alone as one edit, with mirror painting on, which they ignore.
TEST_P(SelectionOperations, ActOnTheSelectedCellsAloneAsOneEdit) {
    const OperationCase& c = GetParam();
    // Mirror painting is on, to show these operations still touch only the selected cells.
    editor.toggleMirror();
    drag({5, 6}, {8, 8});
    ASSERT_EQ(selected(), kSelected);
    const Level before = shown();
    // Afterwards: the selection where the case says, one edit, and the same level shown.
    c.run(*this, editor);
    EXPECT_EQ(selected(), c.selectedAfter);
    expectOneEdit(before, c.result(before));
    EXPECT_EQ(editor.currentLevel(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionOperations,
    testing::Values(
        OperationCase{"Cut", [](Selections&, LevelEditor& e) { e.cutSelection(); },
                      [](const Level& l) { return cleared(l, SelectionOperations::kSelected); },
                      SelectionOperations::kSelected},
        OperationCase{"Delete", [](Selections&, LevelEditor& e) { e.clearSelection(); },
                      [](const Level& l) { return cleared(l, SelectionOperations::kSelected); },
                      SelectionOperations::kSelected},
        OperationCase{
            "FlipLeftRight", [](Selections&, LevelEditor& e) { e.flipLeftRight(); },
            [](const Level& l) { return flippedLeftRight(l, SelectionOperations::kSelected); },
            SelectionOperations::kSelected},
        OperationCase{
            "FlipTopBottom", [](Selections&, LevelEditor& e) { e.flipTopBottom(); },
            [](const Level& l) { return flippedTopBottom(l, SelectionOperations::kSelected); },
            SelectionOperations::kSelected},
        OperationCase{"AltLeft",
                      [](Selections&, LevelEditor& e) { e.shiftLevel(0, -1); },
                      [](const Level& l) { return SelectionOperations::moved(l, 0, -1); },
                      {5, 5, 4, 3}},
        OperationCase{"AltDown",
                      [](Selections&, LevelEditor& e) { e.shiftLevel(1, 0); },
                      [](const Level& l) { return SelectionOperations::moved(l, 1, 0); },
                      {6, 6, 4, 3}},
        OperationCase{"DragFromInside",
                      [](Selections& s, LevelEditor&) {
                          // Pressed inside the selection, the cells follow the pointer by the
                          // press-to-release offset; the wander to {20, 20} does not count, and
                          // {6, 7} to {7, 9} moves them 1 row and 2 columns, to {6, 8}.
                          s.press({6, 7});
                          s.moveTo({20, 20});
                          s.moveTo({7, 9});
                          s.release({7, 9});
                      },
                      [](const Level& l) { return SelectionOperations::moved(l, 1, 2); },
                      {6, 8, 4, 3}},
        OperationCase{"DragWithCtrlCopies",
                      [](Selections& s, LevelEditor&) {
                          // From {5, 6} to {30, 20} is 25 rows and 14 columns, and with Ctrl the
                          // cells are copied there.
                          s.press({5, 6}, MouseMasks::kCtrlKey);
                          s.moveTo({30, 20});
                          s.release({30, 20});
                      },
                      [](const Level& l) { return SelectionOperations::moved(l, 25, 14, true); },
                      {30, 20, 4, 3}},
        OperationCase{"DragPastTheEdgeStopsThere",
                      [](Selections& s, LevelEditor&) {
                          // {8, 8} is the selection's bottom-right cell, so releasing at {39, 30}
                          // puts it on the level's last row and column: an offset of 31 rows and
                          // 22 columns, top-left {36, 28}.
                          s.press({8, 8});
                          s.moveTo({39, 30});
                          s.release({39, 30});
                      },
                      [](const Level& l) { return SelectionOperations::moved(l, 31, 22); },
                      {36, 28, 4, 3}}),
    [](const testing::TestParamInfo<OperationCase>& info) { return info.param.name; });

TEST_F(Selections, CopyAndCutPutTheSelectedCellsOnTheClipboardWithWhereTheyCameFrom) {
    drag({5, 6}, {8, 8});
    // The expected text is the 4 by 3 block at rows 5–8, columns 6–8 of the shown level.
    const CellBlock block = CellBlock::copiedFrom(shown(), {5, 6, 4, 3});
    editor.copyLevel();
    EXPECT_EQ(view.clipboard, formatBlock(block));
    // The origin is the block's top row and left column.
    EXPECT_EQ(view.clipboardOrigin, "5 6");
    EXPECT_FALSE(editor.canUndo());
    // Clearing the clipboard first shows that the cut writes it anew.
    view.clipboard = "other";
    view.clipboardOrigin.reset();
    editor.cutSelection();
    EXPECT_EQ(view.clipboard, formatBlock(block));
    EXPECT_EQ(view.clipboardOrigin, "5 6");
}

// Without a selection, Delete and Ctrl+X do nothing and the transforms take the whole level; at
// the level's edge, selected cells move no further and nothing is an edit.
TEST_F(Selections, WithoutASelectionTheKeysActAsBeforeAndAtTheEdgeSelectedCellsStop) {
    const Level before = shown();
    view.clipboard = "kept";
    // With nothing selected, Delete and cut leave the clipboard alone and make no edit.
    editor.clearSelection();
    editor.cutSelection();
    EXPECT_EQ(view.clipboard, "kept");
    EXPECT_FALSE(editor.canUndo());
    // Without a selection the shift and the flip take the whole level; each is undone before the
    // next part.
    editor.shiftLevel(0, 1);
    EXPECT_EQ(shown(), shifted(before, 0, 1));
    editor.undo();
    editor.flipTopBottom();
    EXPECT_EQ(shown(), flippedTopBottom(before));
    editor.undo();

    // {0, 28} to {2, 30} sits at the top right, so shifts right and up are refused.
    drag({0, 28}, {2, 30});
    editor.shiftLevel(0, 1);
    editor.shiftLevel(-1, 0);
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(selected(), (CellRect{0, 28, 3, 3}));
    EXPECT_FALSE(editor.canUndo());
    // The whole level selected cannot move down, and nothing becomes an edit.
    editor.selectAll();
    editor.shiftLevel(1, 0);
    EXPECT_EQ(shown(), before);
    EXPECT_FALSE(editor.canUndo());
}

TEST_F(Selections, ABlockCopiedHereFloatsWhereItCameFromOnAnotherLevelAndEnterPlacesIt) {
    drag({5, 6}, {8, 8});
    editor.copyLevel();
    const CellBlock block = CellBlock::copiedFrom(shown(), {5, 6, 4, 3});
    // The clipboard now has the block and its origin {5, 6}; the first level is shown, with
    // Freehand chosen.
    view.userMovesSelector(1);
    editor.chooseTool(Tool::Freehand);
    const Level before = shown();
    view.forget();
    // Paste switches to Select and floats the block at its origin, as it was copied in this
    // editor; the level stays unchanged until the block is placed.
    editor.pasteLevel();
    EXPECT_EQ(editor.tool(), Tool::Select);
    EXPECT_EQ(floating(), (CellRect{5, 6, 4, 3}));
    EXPECT_EQ(selected(), std::nullopt);
    EXPECT_EQ(shown(), before);
    EXPECT_FALSE(editor.canUndo());
    const Level placed = withBlock(before, block, {5, 6});
    // While it floats, the canvas already shows the block as placed.
    expectCanvasShows(placed, before);

    // placeFloat turns the block into the selection and the paste into one edit.
    editor.placeFloat();
    EXPECT_EQ(floating(), std::nullopt);
    EXPECT_EQ(selected(), (CellRect{5, 6, 4, 3}));
    expectOneEdit(before, placed);
    expectCanvasShows(placed, before);
}

TEST_F(Selections, ABlockFromElsewhereFloatsAtThePointersCellOrElseAtTheTopLeft) {
    struct Case {
        const char* name;
        std::function<void(LevelEditor&)> pointer;
        CellRect at;
    };
    // Over a cell the block's top-left is the pointer's cell; at {39, 30} the 2 by 3 block is
    // moved in to {38, 28}, that is 40 − 2 and 31 − 3; outside the frame, or with the pointer
    // gone, it floats at {0, 0}.
    const Case cases[] = {
        {"over a cell",
         [](LevelEditor& e) {
             e.Form_MouseMove(0, 0, at({10, 12}).x0, at({10, 12}).y);
         },
         {10, 12, 2, 3}},
        {"near the corner, kept inside",
         [](LevelEditor& e) {
             e.Form_MouseMove(0, 0, at({39, 30}).x0, at({39, 30}).y);
         },
         {38, 28, 2, 3}},
        {"outside the frame",
         [](LevelEditor& e) { e.Form_MouseMove(0, 0, 330, 100); },
         {0, 0, 2, 3}},
        {"gone from the surface",
         [](LevelEditor& e) {
             e.Form_MouseMove(0, 0, at({10, 12}).x0, at({10, 12}).y);
             e.pointerLeft();
         },
         {0, 0, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two rows of three numbers, one line ending CRLF and one LF with a tab as a separator, so
        // the block is 2 by 3; with no origin, where it floats depends on the pointer.
        view.clipboard = "1 2 3\r\n0\t9 3\n";
        view.clipboardOrigin.reset();
        c.pointer(editor);
        editor.pasteLevel();
        EXPECT_EQ(floating(), c.at);
        EXPECT_TRUE(view.messages.empty());
        // Escape drops each block so the next case starts with none.
        editor.escape();
    }
    // None of the four pastes was an edit.
    EXPECT_FALSE(editor.canUndo());
}

TEST_F(Selections, AFloatingBlockMovesByDragAndArrowsStaysInsideAndEscapeDropsIt) {
    // A 3 by 4 block with no origin and no pointer over the canvas floats at {0, 0}, as the move
    // below shows.
    view.clipboard = formatBlock(CellBlock(3, 4));
    editor.pasteLevel();
    const Level before = shown();
    // Dragged by a cell inside it: its top-left follows the pointer, and it stays afloat.
    press({1, 2});
    moveTo({11, 12});
    // From {1, 2} to {11, 12} is 10 rows and 10 columns, so the top-left goes from {0, 0} to {10,
    // 10}.
    EXPECT_EQ(floating(), (CellRect{10, 10, 3, 4}));
    moveTo({50 - 11, 40});
    release({39, 30});
    // The block is held inside: 40 − 3 and 31 − 4 give {37, 27}.
    EXPECT_EQ(floating(), (CellRect{37, 27, 3, 4}));
    editor.shiftLevel(1, 0);
    editor.shiftLevel(0, 1);
    // At the bottom-right edge, shifts down and right do nothing.
    EXPECT_EQ(floating(), (CellRect{37, 27, 3, 4}));
    editor.shiftLevel(-1, -2);
    // Shifting by -1 and -2 moves it up a row and left two columns, still no edit.
    EXPECT_EQ(floating(), (CellRect{36, 25, 3, 4}));
    EXPECT_EQ(shown(), before);
    EXPECT_FALSE(editor.canUndo());

    editor.escape();
    EXPECT_EQ(floating(), std::nullopt);
    EXPECT_EQ(selected(), std::nullopt);
    EXPECT_EQ(shown(), before);
    EXPECT_FALSE(editor.canUndo());
    // After Escape the canvas is back to the level as it was.
    expectCanvasShows(before, before);
}

TEST_F(Selections, APressBesideAFloatingBlockPlacesItAndDoesNothingMore) {
    view.clipboard = "3 3\r\n3 3\r\n";
    // The pointer over {4, 4} is where the pasted 2 by 2 block floats.
    editor.Form_MouseMove(0, 0, at({4, 4}).x0, at({4, 4}).y);
    editor.pasteLevel();
    editor.flipLeftRight();  // flips the block, which is all alike
    const Level before = shown();
    // A press outside the block places it and starts no new selection, so the drag to {25, 25}
    // marks nothing and the selection is the placed block.
    press({20, 20});
    moveTo({25, 25});
    release({25, 25});
    EXPECT_EQ(selected(), (CellRect{4, 4, 2, 2}));
    CellBlock strong(2, 2);
    for (const Cell cell : {Cell{0, 0}, Cell{0, 1}, Cell{1, 0}, Cell{1, 1}}) {
        strong.set(cell.row, cell.column, kStrong);
    }
    expectOneEdit(before, withBlock(before, strong, {4, 4}));
}

TEST_F(Selections, TheFloatingBlockFlipsAndIsCopiedCutOrDeletedAsTheSelectionWouldBe) {
    view.clipboard = "1 2\r\n3 0\r\n";
    // An origin of 0 0 makes the block float at the top left.
    view.clipboardOrigin = "0 0";
    editor.pasteLevel();
    editor.flipLeftRight();
    // Left-right turns "1 2 / 3 0" into "2 1 / 0 3", top-bottom then into "0 3 / 2 1", which the
    // copy writes; flips of a floating block are no edit.
    editor.flipTopBottom();
    EXPECT_FALSE(editor.canUndo());
    editor.copyLevel();
    EXPECT_EQ(view.clipboard, "0 3\r\n2 1\r\n");
    EXPECT_EQ(view.clipboardOrigin, "0 0");
    const Level before = shown();
    // Delete drops the floating block, placing nothing.
    editor.clearSelection();
    EXPECT_EQ(floating(), std::nullopt);
    EXPECT_EQ(shown(), before);
    editor.pasteLevel();
    // The second paste floats at {0, 0}; moved one row and one column, the cut records origin "1
    // 1".
    editor.shiftLevel(1, 1);
    view.clipboard.reset();
    editor.cutSelection();
    EXPECT_EQ(view.clipboard, "0 3\r\n2 1\r\n");
    EXPECT_EQ(view.clipboardOrigin, "1 1");
    EXPECT_EQ(floating(), std::nullopt);
    EXPECT_EQ(shown(), before);
    EXPECT_FALSE(editor.canUndo());
}

// A level's text still pastes as a level, over a selection too, and text that is no block is
// told and changes nothing.
TEST_F(Selections, PasteTellsABlockFromALevelAndFaultyTextChangesNothing) {
    drag({1, 1}, {2, 2});
    // A whole level's text replaces the shown level as an ordinary paste, and the selection stays
    // in place.
    view.clipboard = formatLevel(Level());
    editor.pasteLevel();
    EXPECT_EQ(shown(), Level());
    EXPECT_EQ(floating(), std::nullopt);
    EXPECT_EQ(selected(), (CellRect{1, 1, 2, 2}));
    editor.undo();
    const Level before = shown();
    // Two numbers and then one: the rows differ in length, so the paste is refused and the line is
    // named.
    view.clipboard = "1 2\r\n3\r\n";
    editor.pasteLevel();
    EXPECT_EQ(view.messages, (std::vector<std::string>{
                                 "Could not paste a block of cells. The clipboard's text, line 2: "
                                 "1 number where line 1 has 2; every row of a block is as long "
                                 "as the first"}));
    EXPECT_EQ(floating(), std::nullopt);
    EXPECT_EQ(selected(), (CellRect{1, 1, 2, 2}));
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(editor.history().undoCount(), 0u);
}

TEST_F(Selections, ABlockHasNowhereToFloatWithNoLevel) {
    // Started with no levels at all.
    start(LevelStore(), 0);
    view.clipboard = "1\r\n";
    editor.pasteLevel();
    EXPECT_EQ(view.messages,
              (std::vector<std::string>{"Could not paste a block of cells: there "
                                        "is no level to put it on. New makes one."}));
    EXPECT_EQ(editor.levelCount(), 0);
    EXPECT_EQ(floating(), std::nullopt);
}

// The block's Select tool takes over from the tool the press was made with: its stroke ends
// there as one edit, and the rest of the drag paints nothing.
TEST_F(Selections, ABlockPastedDuringAStrokeEndsTheStroke) {
    editor.chooseTool(Tool::Freehand);
    // A Freehand press at {0, 1} begins a stroke, which the paste closes as the one edit.
    press({0, 1});
    view.clipboard = "3\r\n";
    editor.pasteLevel();
    EXPECT_EQ(editor.history().undoCount(), 1u);
    moveTo({0, 3});
    release({0, 3});
    // With the Select tool, the rest of the drag paints nothing.
    EXPECT_EQ(shown().get(0, 3), kEmpty);
    EXPECT_EQ(editor.history().undoCount(), 1u);
}

// A tool, a level, an operation or undo drops the floating block, placing nothing; the selection
// stays with another tool and goes with another level.
TEST_F(Selections, ToolsLevelsOperationsAndUndoDropTheFloatingBlock) {
    const struct {
        const char* name;
        std::function<void(LevelEditor&, RecordingView&)> run;
        std::size_t edits;  // after it, none of them a placed block
    } cases[] = {
        {"a tool", [](LevelEditor& e, RecordingView&) { e.chooseTool(Tool::Select); }, 1},
        {"another level", [](LevelEditor&, RecordingView& v) { v.userMovesSelector(1); }, 1},
        {"an operation", [](LevelEditor& e, RecordingView&) { e.duplicateLevel(); }, 2},
        {"select all", [](LevelEditor& e, RecordingView&) { e.selectAll(); }, 1},
        {"undo", [](LevelEditor& e, RecordingView&) { e.undo(); }, 0},
    };
    // Each case starts over with one Freehand edit and a floating row of three; placeFloat then
    // has nothing to place, so the count is only what the case leaves: the drag, plus the
    // duplicate, or zero once the drag is undone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(patterned(), 2);
        view.userMovesSelector(2);
        editor.chooseTool(Tool::Freehand);
        drag({0, 1}, {0, 1});  // an edit, and the pointer over the canvas
        view.clipboard = "3 3 3\r\n";
        editor.pasteLevel();
        ASSERT_NE(floating(), std::nullopt);
        c.run(editor, view);
        EXPECT_EQ(floating(), std::nullopt);
        editor.placeFloat();
        EXPECT_EQ(editor.history().undoCount(), c.edits);
    }

    start(patterned(), 2);
    editor.chooseTool(Tool::Select);
    drag({3, 3}, {4, 4});
    // Another tool keeps the selection, and the flip still acts on it alone.
    editor.chooseTool(Tool::Fill);
    EXPECT_EQ(selected(), (CellRect{3, 3, 2, 2}));
    const Level before = shown();
    editor.flipLeftRight();
    EXPECT_EQ(shown(), flippedLeftRight(before, {3, 3, 2, 2}));
    // Changing the level drops the selection.
    view.userMovesSelector(2);
    EXPECT_EQ(selected(), std::nullopt);
}

// From the keyboard: Space marks a corner at the cursor, the arrows take the other along, Space
// ends it; a floating block moves with the arrows and Enter places it.
TEST_F(Selections, TheKeyboardSelectsAndMovesAFloatingBlock) {
    CanvasKeyboard keyboard(editor);
    // Down moves the cursor to row 1 and Space marks {1, 0}; two Rights and a Down take the other
    // corner to {2, 2}, giving 2 rows by 3 columns.
    keyboard.press(CanvasKey::Down, false);
    keyboard.press(CanvasKey::Space, false);
    keyboard.press(CanvasKey::Right, false);
    keyboard.press(CanvasKey::Right, false);
    keyboard.press(CanvasKey::Down, false);
    EXPECT_EQ(selected(), (CellRect{1, 0, 2, 3}));
    keyboard.press(CanvasKey::Space, false);
    // After the second Space the arrows move only the cursor, to {3, 2}.
    keyboard.press(CanvasKey::Down, false);
    EXPECT_EQ(selected(), (CellRect{1, 0, 2, 3}));
    EXPECT_EQ(keyboard.cursor().cell(), (Cell{3, 2}));

    const Level before = shown();
    editor.copyLevel();
    // Once the block floats, the arrows move it and not the cursor, which stays at {3, 2}.
    editor.pasteLevel();
    keyboard.press(CanvasKey::Right, false);
    keyboard.press(CanvasKey::Down, false);
    keyboard.press(CanvasKey::Left, false);  // against the level's edge: stays
    EXPECT_EQ(floating(), (CellRect{2, 0, 2, 3}));
    EXPECT_EQ(keyboard.cursor().cell(), (Cell{3, 2}));
    keyboard.press(CanvasKey::Space, false);  // no new selection while a block floats
    EXPECT_EQ(floating(), (CellRect{2, 0, 2, 3}));
    editor.placeFloat();
    // Placed at {2, 0}, the block is the copy of rows 1–2, columns 0–2 of the level before.
    expectOneEdit(before, withBlock(before, CellBlock::copiedFrom(before, {1, 0, 2, 3}), {2, 0}));
}

// Moving a lifted block draws only what changes and leaves the canvas as the level would be.
TEST_F(Selections, TheCanvasShowsCellsBeingMovedAsTheyWouldBePlaced) {
    drag({5, 6}, {8, 8});
    const Level before = shown();
    view.forget();
    // Pressing inside the selection and moving one column lifts the cells, and the canvas shows
    // them moved before any release.
    press({5, 6});
    moveTo({5, 7});
    expectCanvasShows(SelectionOperations::moved(before, 0, 1), before);
    // Moved one column on, a block of 4 rows of 3 changes at most 4 x 4 cells.
    EXPECT_LE(drawnBars().size(), 16u);
    // Escape during the drag puts the cells back, so the release places nothing and the selection
    // stays at {5, 6}.
    editor.escape();
    release({5, 7});
    EXPECT_EQ(selected(), (CellRect{5, 6, 4, 3}));
    expectCanvasShows(before, before);
    EXPECT_FALSE(editor.canUndo());
}

}  // namespace
