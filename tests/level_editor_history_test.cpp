/*
 * Drives the level editor through its event handlers (mouse down, move and up, and the numbered
 * command buttons) and checks undo and redo end to end. Each test looks at the slots and level
 * count they give back, the level the selector then stands on and what is redrawn, all read from
 * the recording view. A stroke opens at the press and stays open until release; other edits, undo,
 * redo, saves and switching level during it either split it or close it first. The view's record
 * is forgotten before each step whose drawing is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include <ostream>
#include <string>

#include "editor_fixture.h"
#include "file_bytes.h"
#include "level_editor.h"
#include "level_set.h"
#include "level_text.h"
#include "save_error.h"

using namespace qlb;

namespace {

class History : public EditorFixture {
  protected:
    // Press, one move and release with button 1 make a whole stroke from one point to the other,
    // filed as one edit when it changes anything.
    void stroke(double x0, double y0, double x1, double y1) {
        editor.Form_MouseDown(1, 0, x0, y0);
        editor.Form_MouseMove(1, 0, x1, y1);
        editor.Form_MouseUp(1, 0, x1, y1);
    }

    // The selector stands on level, which is drawn exactly once as the store now holds it: all
    // of it, or where the level shown stays shown, the cells that differ from `before` alone.
    void expectShown(int level, const LevelStore* before = nullptr) {
        EXPECT_EQ(editor.currentLevel(), level);
        // The selector is 1-based, and with no levels it is still checked against a range of one.
        expectSelector(level + 1, std::max<int>(editor.levelCount(), 1));
        if (before != nullptr) {
            // Changed cells may be redrawn in any order, so both sides are sorted before
            // comparing.
            EXPECT_EQ(sorted(view.points), sorted(changedCellPoints(*before, level)));
        } else {
            EXPECT_EQ(view.points, editor.levelCount() > 0 ? levelPoints(editor.store(), level)
                                                           : noLevelPoints());
        }
        EXPECT_EQ(view.status, "");
        // Cleared so the next check sees only what follows.
        view.forget();
    }

    // The bars of the cells of level that differ between before and the store now.
    std::vector<RecordingView::Point> changedCellPoints(const LevelStore& before, int level) {
        std::vector<RecordingView::Point> points;
        for (int row = 0; row < LevelStore::kRows; ++row) {
            for (int column = 0; column < LevelStore::kColumns; ++column) {
                // Only cells whose kind differs get a bar, coloured for the kind they hold now.
                const CellKind now = editor.store().get(level, row, column);
                if (now != before.get(level, row, column)) {
                    const LevelCanvas::BarStart bar = LevelCanvas::cellBar(row, column);
                    const auto colour = LevelCanvas::kindColour(view, now);
                    const auto more = barPoints(bar.x0, bar.y, *colour);
                    points.insert(points.end(), more.begin(), more.end());
                }
            }
        }
        return points;
    }

    static std::vector<RecordingView::Point> sorted(std::vector<RecordingView::Point> points) {
        // Orders by y, then x, which for bars means by row, then by column.
        std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) {
            return std::tie(a.y, a.x) < std::tie(b.y, b.x);
        });
        return points;
    }
};

// The edit each case makes, each mapped to its handler in the switch below.
enum class Edit {
    Stroke,
    New,
    Delete,
    Duplicate,
    Insert,
    MoveUp,
    MoveDown,
    MoveToTheLast,
    Paste,
    PasteAsNew
};

struct Case {
    const char* name;
    int count, current;
    Edit edit;
    // Indexes, from 0, of the level shown after the undo and after the redo.
    int undoShows, redoShows;
    int selectedBetween = -1;  // where the user moves between the edit and its undo
    friend std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }
};

class UndoRedo : public History, public testing::WithParamInterface<Case> {};

TEST_P(UndoRedo, GiveBackTheStateBeforeAndAfterAndShowTheLevel) {
    const Case c = GetParam();
    startAt(c.count, c.current);
    const std::string before = allSlots(editor.store());
    switch (c.edit) {
        case Edit::Stroke:
            stroke(12, 12, 300, 200);
            break;
        case Edit::New:
            editor.Command4_Click();
            break;
        case Edit::Delete:
            editor.Command7_Click();
            break;
        case Edit::Duplicate:
            editor.duplicateLevel();
            break;
        case Edit::Insert:
            editor.insertLevel();
            break;
        case Edit::MoveUp:
            editor.moveLevelUp();
            break;
        case Edit::MoveDown:
            editor.moveLevelDown();
            break;
        case Edit::MoveToTheLast:
            editor.moveLevel(c.current, c.count - 1);
            break;
        case Edit::Paste:
            view.clipboard = formatLevel(LevelSet().level(0));
            editor.pasteLevel();
            break;
        case Edit::PasteAsNew:
            view.clipboard = formatLevel(LevelSet().level(0));
            editor.pasteLevelAsNew();
            break;
    }
    ASSERT_TRUE(view.messages.empty());
    const std::string after = allSlots(editor.store());
    const std::int16_t countAfter = editor.levelCount();
    // Moving the selector after the edit makes undo switch back to the edit's level rather than
    // find it already shown.
    if (c.selectedBetween >= 0) {
        view.userMovesSelector(static_cast<std::int16_t>(c.selectedBetween + 1));
    }
    view.forget();

    // Cells changed on the level shown are drawn again alone; anything else shows its level.
    const bool cellsEdit = (c.edit == Edit::Stroke || c.edit == Edit::Paste) && c.count > 0;
    const bool cellsOnShown = cellsEdit && c.selectedBetween < 0;
    // Copied before the undo so its redraw can be checked against exactly the cells it changed.
    const LevelStore afterStore = editor.store();
    ASSERT_TRUE(editor.canUndo());
    editor.undo();
    EXPECT_EQ(allSlots(editor.store()), before);
    EXPECT_EQ(editor.levelCount(), c.count);
    expectShown(c.undoShows, cellsOnShown ? &afterStore : nullptr);
    EXPECT_FALSE(editor.canUndo());

    const LevelStore beforeStore = editor.store();
    ASSERT_TRUE(editor.canRedo());
    editor.redo();
    EXPECT_EQ(allSlots(editor.store()), after);
    EXPECT_EQ(editor.levelCount(), countAfter);
    // Undo showed the edit's level, so redo finds it shown.
    expectShown(c.redoShows, cellsEdit ? &beforeStore : nullptr);
    EXPECT_FALSE(editor.canRedo());
}

// Expected indexes follow the handlers. New redoes onto the old count, so a new level goes after
// the last. A delete's redo shows the level before the one removed (3 to 2, 5 to 4), or index 0
// when the first went. Duplicate redoes onto the next index, and a move onto its target.
INSTANTIATE_TEST_SUITE_P(Cases, UndoRedo,
                         testing::Values(Case{"StrokeOnTheLevelShown", 4, 2, Edit::Stroke, 2, 2},
                                         Case{"StrokeOnAnotherLevel", 4, 2, Edit::Stroke, 2, 2, 0},
                                         Case{"NewAfterTheLast", 3, 1, Edit::New, 2, 3},
                                         Case{"NewShownFromTheFirst", 3, 1, Edit::New, 2, 3, 0},
                                         Case{"NewFromNoLevel", 0, 0, Edit::New, 0, 0},
                                         Case{"NewOfTheTwentieth", 19, 4, Edit::New, 18, 19},
                                         Case{"DeleteInTheMiddle", 6, 3, Edit::Delete, 3, 2},
                                         Case{"DeleteTheFirst", 3, 0, Edit::Delete, 0, 0},
                                         Case{"DeleteTheLast", 6, 5, Edit::Delete, 5, 4},
                                         Case{"DeleteTheOnlyLevel", 1, 0, Edit::Delete, 0, 0},
                                         Case{"DeleteOfTwentyOne", 21, 20, Edit::Delete, 20, 19, 0},
                                         Case{"Duplicate", 4, 2, Edit::Duplicate, 2, 3},
                                         Case{"DuplicateTheLast", 4, 3, Edit::Duplicate, 3, 4},
                                         Case{"DuplicateToTwenty", 19, 0, Edit::Duplicate, 0, 1},
                                         Case{"Insert", 4, 0, Edit::Insert, 0, 1},
                                         Case{"InsertFromNoLevel", 0, 0, Edit::Insert, 0, 0},
                                         Case{"MoveUp", 4, 2, Edit::MoveUp, 2, 1},
                                         Case{"MoveDown", 4, 2, Edit::MoveDown, 2, 3},
                                         Case{"MoveFarByDrag", 6, 1, Edit::MoveToTheLast, 1, 5},
                                         Case{"MoveShownFromElsewhere", 4, 2, Edit::MoveUp, 2, 1,
                                              3},
                                         Case{"PasteOverTheShown", 4, 2, Edit::Paste, 2, 2},
                                         Case{"PasteOnNoLevel", 0, 0, Edit::Paste, 0, 0},
                                         Case{"PasteAsNew", 4, 1, Edit::PasteAsNew, 1, 2},
                                         Case{"PasteAsNewOnNoLevel", 0, 0, Edit::PasteAsNew, 0, 0}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST_F(History, UndoingEverythingGivesBackTheLevelsAsLoadedAndRedoingEverythingTheEdits) {
    startAt(3, 2);
    editor.Command7_Click();
    editor.Command4_Click();
    // The three numbered levels as loaded, written out over every slot, so unused slots must also
    // come back unchanged.
    const std::string loaded = formatLevels(numberedLevels(3), LevelStore::kLevelSlots);
    stroke(100, 12, 12, 200);
    editor.Command4_Click();
    stroke(300, 12, 12, 200);
    // Selector position 1 is level 0, so the delete below works on the first level.
    view.userMovesSelector(1);
    editor.Command7_Click();
    editor.Command6_Click();
    stroke(12, 12, 300, 12);
    const std::string edited = allSlots(editor.store());
    const std::int16_t count = editor.levelCount();

    while (editor.canUndo()) {
        editor.undo();
    }
    EXPECT_EQ(allSlots(editor.store()), loaded);
    EXPECT_EQ(editor.levelCount(), 3);
    view.forget();
    // With nothing left to undo, the view must see no call at all.
    editor.undo();
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(view.points.empty());

    while (editor.canRedo()) {
        editor.redo();
    }
    EXPECT_EQ(allSlots(editor.store()), edited);
    EXPECT_EQ(editor.levelCount(), count);
    view.forget();
    editor.redo();
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(History, ANewEditDropsWhatCouldHaveBeenRedone) {
    start(LevelStore(), 1);
    // Single clicks on columns 0, 1 and 2 of row 0, each its own edit.
    stroke(12, 12, 12, 12);
    stroke(22, 12, 22, 12);
    editor.undo();
    // A new edit after an undo drops the undone column-1 stroke for good.
    stroke(32, 12, 32, 12);
    EXPECT_FALSE(editor.canRedo());
    editor.redo();
    EXPECT_EQ(editor.store().get(0, 0, 1), kEmpty);
    editor.undo();
    EXPECT_EQ(editor.store().get(0, 0, 2), kEmpty);
    editor.undo();
    EXPECT_EQ(editor.store().get(0, 0, 0), kEmpty);
    EXPECT_FALSE(editor.canUndo());
}

TEST_F(History, AStrokeUndoneAtOnceWhateverItPaintedOverAndHowOften) {
    LevelStore levels;
    levels.set(0, 0, 3, 7);
    levels.set(0, 0, 4, kStrong);
    start(levels, 1);
    // Buttons pressed mid-stroke change what it paints, and it passes over the kind-7 and strong
    // cells more than once, yet all of it is one edit.
    editor.Form_MouseDown(1, 0, 12, 12);
    editor.Form_MouseMove(1, 0, 60, 12);
    editor.Command5_Click();
    editor.Form_MouseMove(1, 0, 12, 12);
    editor.Command3_Click();
    editor.Form_MouseMove(1, 0, 45, 12);
    editor.Form_MouseUp(1, 0, 45, 12);
    LevelStore painted = levels;
    const CellKind row[] = {kExplosive, kEmpty, kEmpty, kEmpty, kExplosive, kSolid};
    for (int column = 0; column < 6; ++column) {
        painted.set(0, 0, column, row[column]);
    }
    EXPECT_EQ(formatLevels(editor.store(), 1), formatLevels(painted, 1));
    editor.undo();
    EXPECT_EQ(formatLevels(editor.store(), 1), formatLevels(levels, 1));
    EXPECT_FALSE(editor.canUndo());
    editor.redo();
    EXPECT_EQ(formatLevels(editor.store(), 1), formatLevels(painted, 1));
}

TEST_F(History, AStrokeThatChangesNoCellIsNoEdit) {
    LevelStore levels;
    levels.set(0, 0, 0, kSolid);
    start(levels, 1);
    stroke(12, 12, 12, 12);
    // Neither a click on the cell already solid nor a stroke from off the grid up to (0, 0)
    // changes a cell.
    stroke(-50, -50, 0, 0);
    EXPECT_FALSE(editor.canUndo());
    stroke(22, 12, 22, 12);
    editor.undo();
    // A stroke that changes nothing files no edit, so it does not drop the redo.
    stroke(12, 12, 12, 12);
    EXPECT_TRUE(editor.canRedo());
}

TEST_F(History, BrushesLevelChangesSavesAndStartUpAreNoEdits) {
    startAt(3, 0);
    editor.Command5_Click();
    view.userMovesSelector(3);
    editor.Command2_Click();
    EXPECT_FALSE(editor.canUndo());

    stroke(12, 12, 12, 12);
    editor.Form_Activate();
    EXPECT_FALSE(editor.canUndo());
}

TEST_F(History, UndoDuringAStrokeEndsItAndTakesItBack) {
    startAt(2, 1);
    const std::string before = allSlots(editor.store());
    editor.Form_MouseDown(1, 0, 12, 12);
    editor.Form_MouseMove(1, 0, 200, 12);
    // The open stroke can already be undone.
    EXPECT_TRUE(editor.canUndo());
    view.forget();
    const LevelStore during = editor.store();
    editor.undo();
    EXPECT_FALSE(editor.penDown());
    EXPECT_EQ(allSlots(editor.store()), before);
    // Only the cells the stroke had painted are redrawn, on the level still shown.
    expectShown(1, &during);
    // The pen is up now, so this move paints nothing.
    editor.Form_MouseMove(1, 0, 200, 100);
    EXPECT_TRUE(view.points.empty());
    editor.redo();
    // Redo brings back what was painted up to the undo, row 0 out to column 19, but not the later
    // move down to y 100.
    EXPECT_EQ(editor.store().get(1, 0, 19), kSolid);
    EXPECT_EQ(editor.store().get(1, 18, 19), kEmpty);
}

TEST_F(History, RedoDuringAStrokeEndsItAndKeepsIt) {
    start(LevelStore(), 1);
    stroke(12, 12, 12, 12);
    editor.undo();
    editor.Form_MouseDown(1, 0, 100, 100);
    // Redo ends the new stroke first, filing it, and that new edit drops what could have been
    // redone.
    editor.redo();
    EXPECT_FALSE(editor.penDown());
    // (100, 100) is row 18, column 9; the undone click on (0, 0) stays undone.
    EXPECT_EQ(editor.store().get(0, 18, 9), kSolid);
    EXPECT_EQ(editor.store().get(0, 0, 0), kEmpty);
    EXPECT_FALSE(editor.canRedo());
    editor.undo();
    EXPECT_EQ(editor.store().get(0, 18, 9), kEmpty);
}

TEST_F(History, AStrokeGoingOnAfterTheLevelChangedIsAnEditOnEachLevel) {
    startAt(2, 0);
    editor.Form_MouseDown(1, 0, 22, 12);
    // Selector position 2 is level 1, so the stroke goes on there, at column 2.
    view.userMovesSelector(2);
    editor.Form_MouseMove(1, 0, 32, 12);
    editor.Form_MouseUp(1, 0, 32, 12);
    view.userMovesSelector(1);
    view.forget();
    // The level-1 part comes off first, and its level is shown even though level 0 was selected.
    editor.undo();
    EXPECT_EQ(editor.store().get(1, 0, 2), kEmpty);
    EXPECT_EQ(editor.store().get(0, 0, 1), kSolid);
    expectShown(1);
    editor.undo();
    EXPECT_EQ(editor.store().get(0, 0, 1), kEmpty);
    expectShown(0);
}

TEST_F(History, NewAndDeleteDuringAStrokeComeBetweenItsParts) {
    startAt(3, 2);
    const std::string before = allSlots(editor.store());
    editor.Form_MouseDown(1, 0, 12, 100);
    editor.Command7_Click();
    editor.Form_MouseMove(1, 0, 32, 100);
    editor.Command4_Click();
    editor.Form_MouseMove(1, 0, 52, 100);
    editor.Form_MouseUp(1, 0, 52, 100);
    // Stroke part, delete, stroke part, new, stroke part: the button presses split the stroke into
    // three edits.
    EXPECT_EQ(editor.history().undoCount(), 5u);
    while (editor.canUndo()) {
        editor.undo();
    }
    EXPECT_EQ(allSlots(editor.store()), before);
    EXPECT_EQ(editor.levelCount(), 3);
}

TEST_F(History, SurvivesASave) {
    startAt(2, 0);
    const std::string original = readFileBytes("levels.qdl");
    stroke(12, 12, 100, 100);
    editor.Command2_Click();
    // The save wrote the stroke; undoing and saving again writes the original bytes back.
    EXPECT_NE(readFileBytes("levels.qdl"), original);
    editor.undo();
    editor.Command2_Click();
    EXPECT_EQ(readFileBytes("levels.qdl"), original);
    // The history outlives both saves.
    editor.redo();
    EXPECT_EQ(editor.store().get(0, 18, 9), kSolid);
}

// The view hears whether the levels hold unsaved edits each time that changes, and only then.
TEST_F(History, TheViewHearsOfUnsavedEditsFromTheFirstChangedCellUntilSavedOrUndoneBackToIt) {
    startAt(2, 0);
    EXPECT_FALSE(editor.isModified());
    editor.Form_MouseDown(1, 0, 100, 100);
    EXPECT_EQ(view.modified, std::vector<bool>{true});  // before the release
    editor.Form_MouseMove(1, 0, 120, 100);
    editor.Form_MouseUp(1, 0, 120, 100);
    editor.undo();
    editor.redo();
    editor.Command2_Click();
    EXPECT_FALSE(editor.isModified());
    editor.Command4_Click();
    editor.Command7_Click();  // the levels are as saved, but through two edits
    EXPECT_TRUE(editor.isModified());
    editor.undo();
    editor.undo();
    // True at the press, false at the undo, true at the redo, false at the save, true at the new
    // level and false at the second undo. The delete and the first undo leave the state modified
    // and send nothing.
    EXPECT_EQ(view.modified, (std::vector<bool>{true, false, true, false, true, false}));
    view.userMovesSelector(1);
    editor.Form_MouseDown(1, 0, 100, 100);  // paints over what is there already
    editor.Form_MouseUp(1, 0, 100, 100);
    // That stroke changed no cell, so nothing more is heard.
    EXPECT_EQ(view.modified.size(), 6u);
}

TEST_F(History, ASaveTheUserDeclinesOrThatFailsLeavesTheEditsUnsaved) {
    startAt(2, 0);
    stroke(12, 12, 100, 100);
    // Writing other levels to the file makes Save ask before overwriting; the answer is no.
    writeLevels(numberedLevels(3), 3);  // changed on disk: Save asks
    view.overwriteAnswer = false;
    editor.Command2_Click();
    EXPECT_TRUE(editor.isModified());
    std::filesystem::remove("levels.qdl");
    // A directory in the file's place makes the save throw.
    std::filesystem::create_directory("levels.qdl");
    EXPECT_THROW(editor.Command2_Click(), SaveError);
    EXPECT_TRUE(editor.isModified());
    // Only the first unsaved notice was ever sent.
    EXPECT_EQ(view.modified, std::vector<bool>{true});
}

TEST_F(History, ASaveDuringAStrokeSavesWhatItPaintedSoFarAsAnEditBeforeTheSave) {
    startAt(2, 0);
    editor.Form_MouseDown(1, 0, 100, 100);
    editor.Form_MouseMove(1, 0, 120, 100);
    editor.Command2_Click();
    editor.Form_MouseMove(1, 0, 120, 100);  // the same cell again: nothing new
    editor.Form_MouseUp(1, 0, 120, 100);
    // Nothing new was painted after the save, so the levels are still as saved after the release.
    EXPECT_FALSE(editor.isModified());
    EXPECT_EQ(readFileBytes("levels.qdl"), formatLevels(editor.store(), 2));
    // One undo takes back the part painted before the save, leaving the levels unsaved again.
    editor.undo();
    EXPECT_TRUE(editor.isModified());
    EXPECT_EQ(editor.store().get(0, 18, 9), kEmpty);
}

}  // namespace
