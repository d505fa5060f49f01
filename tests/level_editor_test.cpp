/*
 * Drives LevelEditor through its window and button handlers against a RecordingView and a
 * levels.qdl file in the working directory, checking the order of the calls it makes on the view,
 * the bar points it draws, the level store and the bytes it saves. The tests tie the buttons to
 * their effects: Command1, 5, 6 and 3 choose the Solid, Explosive, Strong and Empty brushes,
 * Command4 adds a level, Command7 deletes the shown one and Command2 saves. EditorFixture's start
 * and startAt write levels.qdl and start the editor on it, and view.forget drops what was recorded
 * so far so that one step can be checked alone. A full level draw is 40 rows of 31 cells at six
 * points a bar, less one bar for each cell holding a value no brush uses.
 */
#include "level_editor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "editor_messages.h"
#include "file_bytes.h"
#include "level_canvas.h"
#include "level_file.h"
#include "level_text.h"
#include "load_failure.h"
#include "recording_view.h"
#include "save_error.h"

using namespace qlb;

namespace {

using Point = RecordingView::Point;
using Calls = std::vector<std::string>;

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kCyan{0, 255, 255};
// A value no brush stands for: the editor keeps it but never draws it.
constexpr CellKind kForeign = 7;

using Editor = EditorFixture;

TEST_F(Editor, StartUpSetsUpTheSelectorThenDrawsLevelZeroAsItIsRead) {
    LevelStore levels = numberedLevels(3);
    levels.set(0, 1, 1, kForeign);
    writeLevels(levels, 3);
    editor.Form_Activate();

    const Calls expected{"min 1",  "max 3", "large 5", "small 1", "value 1", "status Loading...",
                         "status "};
    EXPECT_EQ(view.callNames(), expected);
    // calls[5] is the Loading... status, and it is recorded before any point is drawn.
    EXPECT_EQ(view.calls[5].pointsBefore, 0u);
    EXPECT_EQ(view.points, levelPoints(levels, 0));  // no other level, no foreign value
    // 40 × 31 cells less the foreign one, six points a bar: 1239 × 6 = 7434 points.
    EXPECT_EQ(view.points.size(), (40u * 31u - 1u) * 6u);
    EXPECT_EQ(editor.levelCount(), 3);
    EXPECT_EQ(editor.currentLevel(), 0);
    EXPECT_EQ(editor.brushKind(), kSolid);
    EXPECT_FALSE(editor.penDown());
    // Start-up chooses Solid, which the window's caption names from the first; it leaves the
    // caption and the colour as the window made them.
    EXPECT_EQ(view.brushCaption, std::nullopt);
    EXPECT_EQ(view.brushColour, std::nullopt);
    // Level 2 of the file holds 3 at cell (0, 0); it is in the store though never drawn.
    EXPECT_EQ(editor.store().get(2, 0, 0), 3);
}

TEST_F(Editor, StartUpOnASelectorThatMovesRedrawsTheStillEmptyStoreFirst) {
    // This view sends a changed notification as soon as its minimum is set, before the file is
    // read, as the expected calls show.
    RecordingView movingView(0, 0, 0);
    LevelEditor movingEditor(movingView);
    movingView.attach(movingEditor);
    writeLevels(numberedLevels(2), 2);
    movingEditor.Form_Activate();

    const Calls expected{"min 1",  "changed 1", "status Loading...", "status ", "focus Solid",
                         "max 2",  "large 5",   "small 1",           "value 1", "status Loading...",
                         "status "};
    EXPECT_EQ(movingView.callNames(), expected);
    // The first full draw comes from that early notification while the store is still empty, so it
    // must match the drawing of no level.
    const std::vector<Point> blank(movingView.points.begin(),
                                   movingView.points.begin() + 40 * 31 * 6);
    EXPECT_EQ(blank, noLevelPoints());
    EXPECT_EQ(movingView.selectorValue(), 1);
    EXPECT_EQ(movingView.pointsOutsideFrame, 0);
}

TEST_F(Editor, StartUpFailureLeavesTheHandlerWithTheCellsReadSoFarDrawn) {
    const auto startUp = [&] { editor.Form_Activate(); };
    // With no file the message names the working directory and the system's error text.
    EXPECT_TRUE(failsToLoad(startUp, "Could not open levels.qdl in " +
                                         std::filesystem::current_path().string() +
                                         ": No such file or directory"));
    const std::string whole = formatLevels(numberedLevels(2), 2);
    // Cut inside level 0, after its first 100 cells: those were drawn as they were read.
    writeFileBytes("levels.qdl",
                   whole.substr(0, whole.find("\n") + 1) + whole.substr(3, 100 * 3) + "abc\r\n");
    EXPECT_TRUE(failsToLoad(startUp, "levels.qdl, line 102: \"abc\" is not a whole number"));
    // The 100 cells read before the failure are already drawn, and the status is not cleared after
    // a failed load.
    EXPECT_EQ(view.points.size(), 100u * 6u);
    EXPECT_EQ(view.status, "Loading...");
}

// One brush button: the handler to call through a member pointer, the kind it selects, and the
// caption and colour it must show.
struct Brush {
    void (LevelEditor::*handler)();
    CellKind kind;
    const char* caption;
    Colour colour;
    friend std::ostream& operator<<(std::ostream& out, const Brush& b) { return out << b.caption; }
};

class BrushButtons : public Editor, public testing::WithParamInterface<Brush> {};

TEST_P(BrushButtons, SetTheKindThenTheCaptionThenTheColour) {
    LevelStore levels;
    levels.set(0, 18, 9, kForeign);  // so that every brush has something to change
    start(levels, 1);
    const Brush brush = GetParam();
    (editor.*brush.handler)();
    EXPECT_EQ(editor.brushKind(), brush.kind);
    // Exactly these two calls are recorded, caption first, then the colour as red,green,blue.
    const Calls expected{std::string("caption ") + brush.caption,
                         "colour " + std::to_string(brush.colour.red) + "," +
                             std::to_string(brush.colour.green) + "," +
                             std::to_string(brush.colour.blue)};
    EXPECT_EQ(view.callNames(), expected);

    // (100, 100) is row 18, column 9, whose bar starts at (100, 100), so the foreign value there
    // is replaced by the brush kind and drawn in its colour; for Empty that is the background
    // colour.
    editor.Form_MouseDown(1, 0, 100, 100);
    EXPECT_EQ(editor.store().get(0, 18, 9), brush.kind);
    EXPECT_EQ(view.points, barPoints(100, 100, brush.colour));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrushButtons,
    testing::Values(Brush{&LevelEditor::Command1_Click, kSolid, "Solid", kWhite},
                    Brush{&LevelEditor::Command5_Click, kExplosive, "Explosive", kYellow},
                    Brush{&LevelEditor::Command6_Click, kStrong, "Strong", kCyan},
                    Brush{&LevelEditor::Command3_Click, kEmpty, "Empty",
                          RecordingView::kBackground}));

// A press position and, when it paints, the cell it must set and where that cell's bar starts.
struct Press {
    double x, y;
    bool paints;
    int row = 0, column = 0;
    double barX = 0, barY = 0;
    friend std::ostream& operator<<(std::ostream& out, const Press& p) {
        return out << "(" << p.x << ", " << p.y << ")";
    }
};

class PaintingBounds : public Editor, public testing::WithParamInterface<Press> {};

TEST_P(PaintingBounds, PaintAndRecordOnlyStrictlyInside) {
    start(LevelStore(), 2);
    // Level 2 is shown, so a press may change store level 1 only and must leave level 0 empty.
    view.userMovesSelector(2);
    view.forget();
    const Press press = GetParam();
    editor.Form_MouseDown(1, 0, press.x, press.y);
    if (!press.paints) {
        EXPECT_TRUE(view.points.empty());
        EXPECT_EQ(formatLevels(editor.store(), 2), formatLevels(LevelStore(), 2));
        return;
    }
    EXPECT_EQ(view.points, barPoints(press.barX, press.barY, kWhite));
    EXPECT_EQ(editor.store().get(1, press.row, press.column), kSolid);
    EXPECT_EQ(editor.store().get(0, press.row, press.column), kEmpty);
}

// A press paints only with x strictly between 9 and 318 and y strictly between 9 and 208: presses
// on those edges paint nothing, while 9.5 and 317.5 reach the first and last cells. (25, 14) lies
// on the row boundary y = 14 and goes to row 1, whose bar starts at y = 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaintingBounds,
    testing::Values(Press{9, 100, false}, Press{318, 100, false}, Press{100, 9, false},
                    Press{100, 208, false}, Press{9.5, 9.5, true, 0, 0, 10, 10},
                    Press{10, 10, true, 0, 0, 10, 10}, Press{19, 12, true, 0, 1, 20, 10},
                    Press{25, 14, true, 1, 1, 20, 15}, Press{317, 207, true, 39, 30, 310, 205},
                    Press{317.5, 207.5, true, 39, 30, 310, 205}));

TEST_F(Editor, APaintedBarStaysWhereItIsAfterTheLevelIsRedrawn) {
    start(LevelStore(), 2);
    editor.Form_MouseDown(1, 0, 19, 12);
    editor.Form_MouseUp(1, 0, 19, 12);
    view.userMovesSelector(2);
    view.userMovesSelector(1);
    // A full draw is 40 × 31 bars of six points, so the last 7440 points are the redraw of level 1
    // on returning to it.
    const std::vector<Point> redrawn(view.points.end() - 40 * 31 * 6, view.points.end());
    // Cell (0, 1) is the second bar of that redraw, points 6 to 11, and its bar still starts at
    // (20, 10).
    EXPECT_EQ(std::vector<Point>(redrawn.begin() + 6, redrawn.begin() + 12),
              barPoints(20, 10, kWhite));
}

TEST_F(Editor, StrokesPaintFromPressToReleaseOnly) {
    start(LevelStore(), 1);
    editor.Form_MouseMove(0, 0, 100, 100);  // no button held
    editor.Form_MouseDown(1, 0, 5, 5);      // on the window, outside the canvas
    EXPECT_TRUE(view.points.empty());
    EXPECT_TRUE(editor.penDown());
    editor.Form_MouseMove(1, 0, 12, 12);   // entering the canvas
    editor.Form_MouseMove(1, 0, 13, 12);   // the same cell again: painted again
    editor.Form_MouseMove(1, 0, 400, 12);  // outside the window
    // From outside, the path back reaches row 1 under column 24, so row 0 gets columns 30 down to
    // 24 again and row 1 gets columns 24 down to 2.
    editor.Form_MouseMove(1, 0, 32, 17);
    editor.Form_MouseUp(1, 0, 32, 17);
    // After the release a move with button 0 paints nothing.
    editor.Form_MouseMove(0, 0, 52, 40);
    LevelStore painted;
    for (int column = 0; column < LevelStore::kColumns; ++column) {
        painted.set(0, 0, column, kSolid);
    }
    for (int column = 2; column <= 24; ++column) {
        painted.set(0, 1, column, kSolid);
    }
    EXPECT_EQ(formatLevels(editor.store(), 1), formatLevels(painted, 1));
    // Two bars for (0, 0), 30 for columns 1 to 30 on the way out, and 30 for the way back.
    EXPECT_EQ(view.points.size(), (2u + 30u + 30u) * 6u);
    EXPECT_FALSE(editor.penDown());
}

TEST_F(Editor, TheEmptyBrushErases) {
    LevelStore levels;
    levels.set(0, 0, 0, kStrong);
    start(levels, 1);
    editor.Command3_Click();
    view.forget();
    editor.Form_MouseDown(1, 0, 12, 12);
    EXPECT_EQ(view.points, barPoints(10, 10, RecordingView::kBackground));
    EXPECT_EQ(editor.store().get(0, 0, 0), kEmpty);
}

TEST_F(Editor, NonFinitePointerPositionsPaintNothing) {
    start(LevelStore(), 1);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    editor.Form_MouseDown(1, 0, nan, 100);
    editor.Form_MouseMove(1, 0, 100, nan);
    editor.Form_MouseMove(1, 0, inf, 100);
    editor.Form_MouseMove(1, 0, 100, -inf);
    // A finite point this far outside paints nothing either, though the pen is still down.
    editor.Form_MouseMove(1, 0, 1e300, -1e300);
    EXPECT_TRUE(view.points.empty());
    EXPECT_EQ(formatLevels(editor.store(), 1), formatLevels(LevelStore(), 1));
}

TEST_F(Editor, SelectingALevelDrawsItOnceAndAnUnchangedPositionDrawsNothing) {
    const LevelStore levels = numberedLevels(4);
    start(levels, 4);
    view.userMovesSelector(3);
    EXPECT_EQ(editor.currentLevel(), 2);
    EXPECT_EQ(view.points, levelPoints(levels, 2));
    // Value 3 selects index 2; the notification is followed by the Loading... status, the draw,
    // the cleared status and a focus call naming Solid.
    const Calls expected{"value 3", "changed 3", "status Loading...", "status ", "focus Solid"};
    EXPECT_EQ(view.callNames(), expected);
    // calls[3] is the cleared status; every point is recorded before it, so the level is drawn
    // while Loading... shows.
    EXPECT_EQ(view.calls[3].pointsBefore, view.points.size());

    view.forget();
    // Moving to the position already held sends no notification and draws nothing.
    view.userMovesSelector(3);
    EXPECT_TRUE(view.points.empty());
    EXPECT_EQ(view.notifications, 0);
}

TEST_F(Editor, ForeignValuesAreNeverDrawnButSurviveASave) {
    LevelStore levels;
    levels.set(1, 3, 3, kForeign);
    // -1 is a second value no brush uses.
    levels.set(1, 3, 4, -1);
    start(levels, 2);
    view.userMovesSelector(2);
    // Two undrawn cells: (1240 − 2) × 6 points.
    EXPECT_EQ(view.points.size(), (40u * 31u - 2u) * 6u);
    editor.Command2_Click();
    // Both foreign values come back unchanged in the saved file.
    EXPECT_EQ(readFileBytes("levels.qdl"), formatLevels(levels, 2));
}

struct Addition {
    const char* name;
    int count, current;
    bool afterADelete;  // the slot New fills still holds the level a Delete removed
    int selectorMoves;  // none where the selector stays at 1 of 1
    friend std::ostream& operator<<(std::ostream& out, const Addition& a) { return out << a.name; }
};

class New : public Editor, public testing::WithParamInterface<Addition> {};

TEST_P(New, AppendsAnEmptyLevelAfterTheLastKeepsEveryLevelAndShowsIt) {
    const Addition a = GetParam();
    // Deleting the last of count + 1 levels leaves its old contents, count + 1 at cell (0, 0), in
    // the slot New fills, so New must clear that slot.
    if (a.afterADelete) {
        startAt(a.count + 1, a.count);
        editor.Command7_Click();
        ASSERT_EQ(editor.store().get(a.count, 0, 0), a.count + 1);
        // Selector values are one more than the level index, so this shows level current.
        view.userMovesSelector(static_cast<std::int16_t>(a.current + 1));
        view.forget();
    } else {
        startAt(a.count, a.current);
    }
    editor.Command4_Click();
    EXPECT_EQ(editor.levelCount(), a.count + 1);
    EXPECT_EQ(editor.currentLevel(), a.count);
    // The selector shows the new level as the last of count + 1.
    expectSelector(a.count + 1, a.count + 1);
    EXPECT_EQ(view.points, levelPoints(LevelStore(), 0));
    EXPECT_EQ(view.notifications, a.selectorMoves);
    // Every earlier level is kept and the new one is blank, as in numberedLevels(count) followed
    // by an empty level.
    EXPECT_EQ(formatLevels(editor.store(), a.count + 1),
              formatLevels(numberedLevels(a.count), a.count + 1));
}

// Twentieth adds the 20th level, the most allowed; WithNoLevelInUse starts from a deleted only
// level, so New makes level 0 while the selector stays at 1 of 1.
INSTANTIATE_TEST_SUITE_P(Cases, New,
                         testing::Values(Addition{"Twentieth", 19, 18, false, 1},
                                         Addition{"WithAnEarlierLevelShown", 3, 0, true, 1},
                                         Addition{"WithNoLevelInUse", 0, 0, true, 0}),
                         [](const testing::TestParamInfo<Addition>& info) {
                             return info.param.name;
                         });

TEST_F(Editor, NewAtTwentyLevelsOrMoreIsRefusedAndChangesNothing) {
    for (int count : {20, 21}) {
        startAt(count, 4);
        // Formatting 21 levels takes in the slot past the 20th too.
        const std::string before = formatLevels(editor.store(), 21);
        editor.Command4_Click();
        EXPECT_EQ(view.messages, Calls{"Can't have more than 20 levels!"});
        // The refusal shows only the message and makes no other view call.
        EXPECT_EQ(view.callNames(), Calls{"message Can't have more than 20 levels!"});
        EXPECT_TRUE(view.points.empty());
        EXPECT_EQ(editor.levelCount(), count);
        EXPECT_EQ(editor.currentLevel(), 4);
        EXPECT_EQ(formatLevels(editor.store(), 21), before);
        // Value 5 is level 4 plus one; the maximum stays at count.
        expectSelector(5, count);
    }
}

struct Deletion {
    const char* name;
    int count, current;
    int shownLevel;  // index after the deletion
    int selectorValue, selectorMax;
    std::vector<CellKind> firstCells;  // cell (0, 0) of each remaining level
    friend std::ostream& operator<<(std::ostream& out, const Deletion& d) { return out << d.name; }
};

class Delete : public Editor, public testing::WithParamInterface<Deletion> {};

TEST_P(Delete, ShiftsLaterLevelsDownAndShowsTheLevelBefore) {
    const Deletion d = GetParam();
    startAt(d.count, d.current);
    // Removes the level at current and moves the later ones down by one.
    editor.Command7_Click();
    EXPECT_EQ(editor.levelCount(), d.count - 1);
    EXPECT_EQ(editor.currentLevel(), d.shownLevel);
    expectSelector(d.selectorValue, d.selectorMax);
    for (std::size_t level = 0; level < d.firstCells.size(); ++level) {
        EXPECT_EQ(editor.store().get(static_cast<int>(level), 0, 0), d.firstCells[level]);
    }
    // Drawn exactly once, as it now stands.
    EXPECT_EQ(view.points,
              d.count > 1 ? levelPoints(editor.store(), d.shownLevel) : noLevelPoints());
}

// Middle removes index 3 of 6, which held 4, and shows index 2 as selector 3 of 5; First has no
// level before it and shows the new index 0; Only leaves no level in use, with the selector at 1
// of 1 and the no-level drawing.
INSTANTIATE_TEST_SUITE_P(Cases, Delete,
                         testing::Values(Deletion{"Middle", 6, 3, 2, 3, 5, {1, 2, 3, 5, 6}},
                                         Deletion{"Last", 6, 5, 4, 5, 5, {1, 2, 3, 4, 5}},
                                         Deletion{"First", 3, 0, 0, 1, 2, {2, 3}},
                                         Deletion{"Only", 1, 0, 0, 1, 1, {}}),
                         [](const testing::TestParamInfo<Deletion>& info) {
                             return info.param.name;
                         });

TEST_F(Editor, DeleteWithNoLevelInUseDoesNothing) {
    start(numberedLevels(1), 0);
    editor.Command7_Click();
    EXPECT_EQ(editor.levelCount(), 0);
    // No view call at all, not even a status.
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(view.points.empty());
    editor.Command2_Click();
    // A save with no level in use writes only a count of zero.
    EXPECT_EQ(readFileBytes("levels.qdl"), "0\r\n");
}

TEST_F(Editor, ACountOfZeroOrBelowStartsWithNoLevelInUse) {
    for (std::int16_t count : {0, -3}) {
        // A count of -3 is handled the same as 0.
        start(numberedLevels(1), count);
        EXPECT_EQ(editor.levelCount(), 0);
        expectSelector(1, 1);
        editor.Form_MouseDown(1, 0, 100, 100);
        EXPECT_TRUE(view.points.empty());
        EXPECT_EQ(editor.store().get(0, 18, 9), kEmpty);
        editor.Form_MouseUp(1, 0, 100, 100);
        editor.Command2_Click();
        EXPECT_EQ(readFileBytes("levels.qdl"), "0\r\n") << count;
    }
}

TEST_F(Editor, SaveWritesEveryLevelInUseAndChangesNothingElse) {
    const LevelStore levels = numberedLevels(3);
    start(levels, 3);
    // Keeps the bytes start wrote, to compare the unchanged save against.
    const std::string original = readFileBytes("levels.qdl");
    view.userMovesSelector(2);
    view.forget();
    editor.Command2_Click();
    // Saving shows Saving... and then clears it, with no question since the file is as it was
    // read.
    EXPECT_EQ(view.callNames(), (Calls{"status Saving...", "status "}));
    EXPECT_EQ(readFileBytes("levels.qdl"), original);
    EXPECT_EQ(editor.currentLevel(), 1);
    EXPECT_EQ(editor.levelCount(), 3);

    // Paints cell (0, 0) of the shown level, index 1.
    editor.Form_MouseDown(1, 0, 12, 12);
    editor.Command2_Click();
    LevelStore painted = levels;
    painted.set(1, 0, 0, kSolid);
    EXPECT_EQ(readFileBytes("levels.qdl"), formatLevels(painted, 3));
}

TEST_F(Editor, AFailedSaveClearsTheStatusAndKeepsEveryEdit) {
    start(numberedLevels(2), 2);
    editor.Form_MouseDown(1, 0, 100, 100);
    std::filesystem::remove("levels.qdl");
    // A directory in place of the file makes the write fail with SaveError.
    std::filesystem::create_directory("levels.qdl");
    view.forget();
    EXPECT_THROW(editor.Command2_Click(), SaveError);
    EXPECT_EQ(view.callNames(), (Calls{"status Saving...", "status "}));
    EXPECT_EQ(editor.store().get(0, 18, 9), kSolid);
    // The press had no release, and the failed save leaves the stroke going.
    EXPECT_TRUE(editor.penDown());

    std::filesystem::remove("levels.qdl");
    // With the directory gone nothing stands at levels.qdl, the same case as removed below, so
    // this save asks nothing and writes the store.
    editor.Command2_Click();
    EXPECT_EQ(readFileBytes("levels.qdl"), formatLevels(editor.store(), 2));
}

// What happened to levels.qdl on disk between reading it and pressing Save.
struct OutsideChange {
    const char* name;
    void (*apply)();
    // Whether Save must ask before writing over what apply left at levels.qdl.
    bool asks;
};

const OutsideChange kOutsideChanges[] = {
    {"none", [] {}, false},
    {"rewritten", [] { writeFileBytes("levels.qdl", "0\r\n"); }, true},
    {"replaced by another file",
     [] {
         writeFileBytes("other.qdl", "0\r\n");
         std::filesystem::rename("other.qdl", "levels.qdl");
     },
     true},
    {"replaced by a link to another file",
     [] {
         writeFileBytes("other.qdl", "0\r\n");
         std::filesystem::remove("levels.qdl");
         std::filesystem::create_symlink("other.qdl", "levels.qdl");
     },
     true},
    {"replaced by a named pipe",
     [] {
         std::filesystem::remove("levels.qdl");
         // A failed ASSERT here returns only from this lambda.
         ASSERT_EQ(::mkfifo("levels.qdl", 0600), 0);
     },
     true},
    {"replaced by a link to nothing",
     [] {
         std::filesystem::remove("levels.qdl");
         std::filesystem::create_symlink("made.qdl", "levels.qdl");
     },
     true},
    {"removed", [] { std::filesystem::remove("levels.qdl"); }, false},
};

// What stands at levels.qdl, without waiting on a pipe: its bytes, or what it is.
std::string whatIsAtLevelFile() {
    // symlink_status looks at a link itself, so a pipe or a dangling link is named rather than
    // opened; opening a named pipe to read waits for a writer.
    const auto status = std::filesystem::symlink_status("levels.qdl");
    if (std::filesystem::is_fifo(status)) {
        return "(a named pipe)";
    }
    if (std::filesystem::is_symlink(status) && !std::filesystem::exists("levels.qdl")) {
        return "(a link to nothing)";
    }
    return readFileBytes("levels.qdl");
}

TEST_F(Editor, SaveAsksBeforeReplacingALevelFileThatChangedOnDiskAndNoKeepsEverything) {
    for (const OutsideChange& change : kOutsideChanges) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(change.name) + (yes ? ", answered Yes" : ", answered No"));
            start(numberedLevels(2), 2);
            editor.Form_MouseDown(1, 0, 100, 100);
            // The change comes after start wrote the file and the editor read it, and before the
            // save.
            change.apply();
            const std::string onDisk = whatIsAtLevelFile();
            view.overwriteAnswer = yes;
            view.forget();
            editor.Command2_Click();
            // The store is written when no question is due or the answer is Yes; No leaves
            // whatever apply put there.
            const bool saved = !change.asks || yes;
            EXPECT_EQ(view.questions.size(), change.asks ? 1u : 0u);
            EXPECT_EQ(whatIsAtLevelFile(), saved ? formatLevels(editor.store(), 2) : onDisk);
            EXPECT_EQ(editor.store().get(0, 18, 9), kSolid);
            EXPECT_TRUE(editor.penDown());
            // The status is clear afterwards whichever way the save went.
            EXPECT_EQ(view.status, "");
            if (!saved) {
                EXPECT_EQ(
                    view.callNames(),
                    (Calls{"question " + EditorMessages::changedOnDisk(editor.file().name())}));
            }
            // Removes every name a change may create, so the next round starts with none of them.
            for (const char* name : {"levels.qdl", "other.qdl", "made.qdl"}) {
                std::filesystem::remove(name);
            }
        }
    }
}

TEST_F(Editor, SaveAsksNothingAgainAfterItsOwnSaveButAgainAfterTheNextOutsideChange) {
    start(numberedLevels(2), 2);
    view.overwriteAnswer = true;
    writeFileBytes("levels.qdl", "0\r\n");
    // One outside change: the first save asks once and writes; the second follows the editor's own
    // write and asks nothing.
    editor.Command2_Click();
    editor.Command2_Click();
    EXPECT_EQ(view.questions.size(), 1u);
    // A fresh outside write makes the third save ask again.
    writeFileBytes("levels.qdl", "1\r\n");
    editor.Command2_Click();
    EXPECT_EQ(view.questions.size(), 2u);
    EXPECT_EQ(readFileBytes("levels.qdl"), formatLevels(editor.store(), 2));
}

}  // namespace
