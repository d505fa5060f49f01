/*
 * Drives a LevelEditor through EditorFixture and checks the level-list operations: duplicate,
 * insert, move by button or drag, delete, copy and paste through the view's clipboard, the
 * twenty-level limit, and undo and redo. The fixture's startAt and start set up the editor, and
 * its view records clipboard text, messages and changes, which the tests read after each call. The
 * helper order reads each level in use by its top-left cell, so a case can state the resulting
 * sequence of levels as a short vector. Parameterised suites cover the order operations and the
 * clipboard texts that Paste refuses.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "level_editor.h"
#include "level_set.h"
#include "level_text.h"

using namespace qlb;

namespace {

// The levels in use by their top-left cell, which numberedLevels makes level L + 1.
std::vector<int> order(const LevelEditor& editor) {
    std::vector<int> marks;
    // Reads only up to levelCount, so slots beyond the last level in use never show in the result;
    // an editor with no levels gives an empty vector.
    for (int level = 0; level < editor.levelCount(); ++level) {
        marks.push_back(editor.store().get(level, 0, 0));
    }
    return marks;
}

// Repeats line count times, as in lines(2, "0\n") giving "0\n0\n"; a count of zero or below gives
// the empty string.
std::string lines(int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += line;
    }
    return text;
}

class LevelOperations : public EditorFixture {};

// Picks which editor call the parameterised test makes; MoveByDrag stands for a drag from the
// current level to index 0.
enum class Operation { Duplicate, Insert, MoveUp, MoveDown, MoveByDrag };

// One row of the order table: count levels are made with current shown, and after the operation
// the marks must read as order and the editor must show index shown.
struct OrderCase {
    const char* name;
    int count;
    int current;
    Operation operation;
    std::vector<int> order;  // afterwards, by the marks of the levels
    int shown;
    friend std::ostream& operator<<(std::ostream& out, const OrderCase& c) { return out << c.name; }
};

class LevelOrder : public LevelOperations, public testing::WithParamInterface<OrderCase> {};

TEST_P(LevelOrder, PutsTheLevelsInOrderAndShowsTheLevelConcerned) {
    const OrderCase c = GetParam();
    startAt(c.count, c.current);
    const std::vector<int> before = order(editor);
    switch (c.operation) {
        case Operation::Duplicate:
            editor.duplicateLevel();
            break;
        case Operation::Insert:
            editor.insertLevel();
            break;
        case Operation::MoveUp:
            editor.moveLevelUp();
            break;
        case Operation::MoveDown:
            editor.moveLevelDown();
            break;
        case Operation::MoveByDrag:
            // Drags the current level to the first place, so in MoveByDragToTheFirst the fourth of
            // five levels, mark 4, comes first: {4, 1, 2, 3, 5}, shown at 0.
            editor.moveLevel(c.current, 0);
            break;
    }
    EXPECT_EQ(order(editor), c.order);
    EXPECT_EQ(editor.currentLevel(), c.shown);
    // The selector is checked one past the zero-based index, against the number of levels the
    // expected order holds.
    expectSelector(c.shown + 1, static_cast<int>(c.order.size()));
    EXPECT_TRUE(view.messages.empty());
    // At either end a move is no edit at all.
    const bool changed = order(editor) != before;
    // Undo and the modified flag must follow whether the marks changed; in these cases Duplicate
    // and Insert change them, and the end-of-list moves do not.
    EXPECT_EQ(editor.canUndo(), changed);
    EXPECT_EQ(editor.isModified(), changed);
}

// Duplicate of mark 2 puts the copy at index 2 and shows it; Insert after index 2 of 3 adds a
// level whose top-left cell reads 0 and shows index 3; MoveUp and MoveDown swap the current level
// with its neighbour and follow it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelOrder,
    testing::Values(
        OrderCase{"DuplicateGoesRightAfter", 4, 1, Operation::Duplicate, {1, 2, 2, 3, 4}, 2},
        OrderCase{"InsertGoesRightAfter", 3, 2, Operation::Insert, {1, 2, 3, 0}, 3},
        OrderCase{"MoveUp", 4, 2, Operation::MoveUp, {1, 3, 2, 4}, 1},
        OrderCase{"MoveDown", 4, 1, Operation::MoveDown, {1, 3, 2, 4}, 2},
        OrderCase{"MoveUpAtTheFirst", 4, 0, Operation::MoveUp, {1, 2, 3, 4}, 0},
        OrderCase{"MoveDownAtTheLast", 4, 3, Operation::MoveDown, {1, 2, 3, 4}, 3},
        OrderCase{"MoveByDragToTheFirst", 5, 3, Operation::MoveByDrag, {4, 1, 2, 3, 5}, 0}),
    [](const testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

TEST_F(LevelOperations, EachAddingOperationIsRefusedAtTwentyLevelsAndChangesNothing) {
    startAt(20, 4);
    // A valid empty level on the clipboard means Paste as new would succeed but for the limit, so
    // its refusal rests on the count alone.
    view.clipboard = formatLevel(Level());
    const std::string before = allSlots(editor.store());
    editor.duplicateLevel();
    editor.insertLevel();
    editor.pasteLevelAsNew();
    // Each of the three calls posts the same message, in the order they are made.
    EXPECT_EQ(view.messages, std::vector<std::string>(3, "Can't have more than 20 levels!"));
    EXPECT_EQ(allSlots(editor.store()), before);
    EXPECT_EQ(editor.levelCount(), 20);
    EXPECT_FALSE(editor.canUndo());
    // The selector stays on level 5 of 20, as startAt(20, 4) left it.
    expectSelector(5, 20);
}

TEST_F(LevelOperations, TheSlotBeyondTheLastIsOverwrittenByAnInsertionAndGivenBackByItsUndo) {
    startAt(6, 5);
    editor.Command7_Click();  // slot 5 keeps the deleted level 5
    ASSERT_EQ(editor.store().get(5, 0, 0), 6);
    // The snapshot includes slot 5, which the duplicate below overwrites with the level that
    // shifts into it.
    const std::string before = allSlots(editor.store());
    // Selector position 1 shows index 0, mark 1; duplicating it pushes mark 5 from index 4 into
    // slot 5, over mark 6.
    view.userMovesSelector(1);
    editor.duplicateLevel();
    EXPECT_EQ(order(editor), (std::vector<int>{1, 1, 2, 3, 4, 5}));
    // Undo must give back every slot, mark 6 in slot 5 included, not only the five in use.
    editor.undo();
    EXPECT_EQ(allSlots(editor.store()), before);
    editor.redo();
    // Deleting one of the two mark-1 levels brings the order back to marks 1 to 5.
    editor.Command7_Click();
    // Removing leaves a second copy of the last level beyond it, as Delete always has.
    EXPECT_EQ(order(editor), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(editor.store().get(5, 0, 0), 5);
}

TEST_F(LevelOperations, AMoveChangesOnlyTheSlotsInUse) {
    startAt(6, 5);
    // Delete leaves five levels in use and slot 5 holding what lay beyond them.
    editor.Command7_Click();
    const std::string beyond = formatLevel(LevelSet(editor.document().levels()).level(5));
    // The three moves trace as {5, 1, 2, 3, 4}, then back to {1, 2, 3, 4, 5}, then mark 2 to the
    // end: {1, 3, 4, 5, 2}; slot 5 must come through unchanged.
    editor.moveLevel(4, 0);
    editor.moveLevel(0, 4);
    editor.moveLevel(1, 4);
    EXPECT_EQ(formatLevel(editor.document().levels().level(5)), beyond);
    EXPECT_EQ(order(editor), (std::vector<int>{1, 3, 4, 5, 2}));
}

TEST_F(LevelOperations, CopyPutsTheShownLevelOnTheClipboardAsTheLinesOfALevelFile) {
    LevelStore store = numberedLevels(3);
    store.set(2, 39, 30, -7);  // a foreign value travels as it is
    start(store, 3);
    // Selector position 3 shows index 2, the level holding -7.
    view.userMovesSelector(3);
    editor.copyLevel();
    ASSERT_TRUE(view.clipboard);
    const std::string& text = *view.clipboard;
    ASSERT_EQ(text.size(), 1239 * 3 + 4);  // one line "-7", the others one digit
    // The text starts with level 2's mark 3 and has no count line, unlike a level file.
    EXPECT_EQ(text.substr(0, 6), "3\r\n0\r\n");
    // It ends with the last used cell, row 39 column 30, holding -7.
    EXPECT_EQ(text.substr(text.size() - 7), "0\r\n-7\r\n");
    // Copying is no edit, so nothing goes on the undo list.
    EXPECT_FALSE(editor.canUndo());

    view.userMovesSelector(1);
    editor.pasteLevel();
    // A one-level file is the count line "1\r\n" followed by the level, so dropping its first
    // three bytes must give the copied text back exactly.
    EXPECT_EQ(formatLevels(editor.store(), 1).substr(3), text);
    EXPECT_EQ(editor.store().get(0, 39, 30), -7);
}

TEST_F(LevelOperations, CopyWithNoLevelLeavesTheClipboardAlone) {
    // With an empty store and a count of zero there is no level to copy, so the clipboard keeps
    // its earlier text.
    start(LevelStore(), 0);
    view.clipboard = "kept";
    editor.copyLevel();
    EXPECT_EQ(view.clipboard, "kept");
}

TEST_F(LevelOperations, PasteReadsTheTextByTheLevelFilesRules) {
    startAt(2, 1);
    // Blanks around 2, LF line ends, a tab before -300 and blank lines after the 1240th line are
    // all accepted; the level is one 2, 1238 zeros and -300.
    std::string text = " 2 \n" + lines(1238, "0\n") + "\t-300\r\n\r\n\n";
    view.clipboard = text;
    editor.pasteLevel();
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(editor.store().get(1, 0, 0), 2);
    // The zero lines read back as kEmpty.
    EXPECT_EQ(editor.store().get(1, 5, 5), kEmpty);
    EXPECT_EQ(editor.store().get(1, 39, 30), -300);
    // Paste replaces the shown level in place, so the count stays at two.
    EXPECT_EQ(order(editor), (std::vector<int>{1, 2}));
}

TEST_F(LevelOperations, PasteReadsTextUpToTheBoundOfAMiB) {
    startAt(2, 1);
    const std::string level = lines(1240, "3\r\n");
    // A 3720-byte level padded with line feeds to exactly kMaxBytes is still read, while the
    // LargerThanAMiB case, with a full kMaxBytes of line feeds after the level, is refused.
    view.clipboard = level + std::string(ClipboardText::kMaxBytes - level.size(), '\n');
    editor.pasteLevel();
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(editor.store().get(1, 39, 30), 3);
}

// One clipboard content Paste must refuse: clipboard is nullopt for a clipboard with no text, and
// message is what Paste as new posts.
struct BadText {
    const char* name;
    std::optional<std::string> clipboard;
    std::string message;
    // What Paste says instead where it reads the text as a block of cells.
    std::optional<std::string> asBlock = std::nullopt;
    friend std::ostream& operator<<(std::ostream& out, const BadText& c) { return out << c.name; }
};

class PasteOfNoLevel : public LevelOperations, public testing::WithParamInterface<BadText> {};

TEST_P(PasteOfNoLevel, SaysWhatIsWrongAndWhereAndChangesNothing) {
    const BadText c = GetParam();
    startAt(3, 1);
    const std::string before = allSlots(editor.store());
    // Runs Paste and then Paste as new, setting the same clipboard content before each.
    for (auto paste : {&LevelEditor::pasteLevel, &LevelEditor::pasteLevelAsNew}) {
        view.clipboard = c.clipboard;
        (editor.*paste)();
    }
    // Paste's message comes first, falling back to message where asBlock is unset.
    EXPECT_EQ(view.messages, (std::vector<std::string>{c.asBlock.value_or(c.message), c.message}));
    EXPECT_EQ(allSlots(editor.store()), before);
    EXPECT_EQ(editor.levelCount(), 3);
    // A refused paste leaves the slots, the count and the undo list as they were.
    EXPECT_FALSE(editor.canUndo());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PasteOfNoLevel,
    testing::Values(
        BadText{"NoText", std::nullopt, "Could not paste: the clipboard holds no text."},
        BadText{"EmptyText", "", "Could not paste: the clipboard holds no text."},
        BadText{"Words", "a level\r\n",
                "Could not paste a level. The clipboard's text, line 1: \"a level\" is not a "
                "whole number",
                "Could not paste a block of cells. The clipboard's text, line 1: \"a\" is not a "
                "whole number"},
        BadText{"OutOfRange", lines(6, "1\r\n") + "40000\r\n" + lines(1233, "1\r\n"),
                "Could not paste a level. The clipboard's text, line 7: \"40000\" is outside "
                "the range -32768 to 32767"},
        BadText{"TooShort", lines(1239, "1\r\n"),
                "Could not paste a level. The clipboard's text ends before line 1240: a level "
                "is 1240 lines of one number each"},
        BadText{"TextAfterBlankLines", lines(1240, "1\r\n") + "\r\n \r\nfoo\r\n2\r\n",
                "Could not paste a level. The clipboard's text, line 1243: more text follows "
                "the level's 1240 lines"},
        // Refused by its size alone: the same level with blank lines after it pastes.
        BadText{"LargerThanAMiB",
                lines(1240, "1\r\n") + std::string(ClipboardText::kMaxBytes, '\n'),
                "Could not paste: the clipboard's text is larger than 1 MiB, far longer "
                "than a level's, and was left unread."},
        BadText{"AWholeLevelFile", "1\r\n" + lines(1240, "1\r\n"),
                "Could not paste a level. The clipboard's text, line 1241: more text follows "
                "the level's 1240 lines; a level file's first line, the number of levels, is no "
                "part of a level"}),
    [](const testing::TestParamInfo<BadText>& info) { return info.param.name; });

TEST_F(LevelOperations, EveryEditTellsTheViewWhatChanged) {
    startAt(4, 1);
    editor.Form_MouseDown(1, 0, 12, 12);  // row 0, column 0: becomes Solid
    editor.Form_MouseMove(1, 0, 22, 12);  // column 1: becomes Solid
    editor.Form_MouseMove(1, 0, 12, 12);  // Solid already: no change
    editor.Form_MouseUp(1, 0, 12, 12);
    using Extent = LevelChange::Extent;
    // Each cell change lists row, column, the value before and the value after: cell (0, 0) of
    // level index 1 held its mark 2, and cell (0, 1) held kEmpty; the move back over a Solid cell
    // reports nothing.
    EXPECT_EQ(view.changes, (std::vector<RecordingView::Change>{
                                {Extent::Cells, 1, 1, {{0, 0, 2, kSolid}}, 1},
                                {Extent::Cells, 1, 1, {{0, 1, kEmpty, kSolid}}, 1},
                            }));
    // Cleared so that the next expectation holds only the level operations.
    view.changes.clear();
    editor.duplicateLevel();
    editor.moveLevelUp();
    editor.undo();
    editor.Command7_Click();
    // The four calls report in order: duplicate, move up, the undo of that move with the same
    // extent numbers as the move, and delete.
    EXPECT_EQ(view.changes, (std::vector<RecordingView::Change>{
                                {Extent::Levels, 2, 4, {}, 2},
                                {Extent::Levels, 1, 2, {}, 1},
                                {Extent::Levels, 1, 2, {}, 2},
                                {Extent::Levels, 2, 4, {}, 1},
                            }));
    view.changes.clear();
    // These undo the delete and then the duplicate, each reporting the same extent numbers as the
    // edit it reverses.
    editor.undo();
    editor.undo();
    ASSERT_EQ(view.changes.size(), 2u);
    EXPECT_EQ(view.changes[0], (RecordingView::Change{Extent::Levels, 2, 4, {}, 2}));
    EXPECT_EQ(view.changes[1], (RecordingView::Change{Extent::Levels, 2, 4, {}, 1}));
}

}  // namespace
