/*
 * Checks EditHistory through its public calls: the order of undo and redo, a new edit dropping
 * what could be redone, cell edits keeping only changed cells, a byte budget that forgets the
 * oldest edits, and the clean point that follows saving. Each returned Edit becomes a plain Step
 * so whole edits compare with ==, and record() rebuilds an edit from a Step.
 */
#include "edit_history.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qlb;

namespace {

using Changes = std::vector<CellChange>;

// An edit as plain values, to compare: a cells edit by its level and cells, a move by its kind.
struct Step {
    // The Edit variant's index(): these tests expect 0 for a CellsEdit and 3 for a LevelMove.
    std::size_t kind;
    int level;
    Changes cells;
    friend bool operator==(const Step&, const Step&) = default;
};

// A null edit becomes nullopt, so a missing undo or redo fails the comparison instead of being
// dereferenced.
std::optional<Step> plain(const Edit* edit) {
    if (edit == nullptr) {
        return std::nullopt;
    }
    if (const auto* cells = std::get_if<CellsEdit>(edit)) {
        return Step{edit->index(), cells->level(),
                    Changes(cells->cells().begin(), cells->cells().end())};
    }
    return Step{edit->index(), -1, {}};
}

// A stroke that sets one cell of level 0, told apart by its column.
Step stroke(int column) {
    // Row 1 at the given column, between kEmpty and kSolid: the two kinds differ, so the history
    // keeps the change.
    return {0, 0, {{1, static_cast<std::uint8_t>(column), kEmpty, kSolid}}};
}

const Step kMove{3, -1, {}};

void record(EditHistory& history, const Step& step) {
    if (step.kind == 0) {
        history.record(CellsEdit(step.level, step.cells));
    } else {
        // Every non-cells step records the same LevelMove(0, 1); only its kind shows in plain().
        history.record(LevelMove(0, 1));
    }
}

TEST(EditHistory, UndoGoesBackFromTheNewestAndRedoForwardAgain) {
    EditHistory history;
    const Step wide{0, 3, {{0, 0, kStrong, kEmpty}, {39, 30, 7, kEmpty}}};
    record(history, stroke(2));
    record(history, wide);
    record(history, kMove);
    EXPECT_EQ(plain(history.undo()), kMove);
    EXPECT_EQ(plain(history.undo()), wide);
    EXPECT_EQ(plain(history.redo()), wide);
    EXPECT_EQ(plain(history.undo()), wide);
    EXPECT_EQ(plain(history.undo()), stroke(2));
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.undo(), nullptr);
    EXPECT_EQ(plain(history.redo()), stroke(2));
    EXPECT_EQ(plain(history.redo()), wide);
    EXPECT_EQ(plain(history.redo()), kMove);
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.redo(), nullptr);
    EXPECT_EQ(history.undoCount(), 3u);
}

TEST(EditHistory, ANewEditDropsWhatCouldHaveBeenRedone) {
    EditHistory history;
    for (int column = 0; column < 4; ++column) {
        record(history, stroke(column));
    }
    history.undo();
    history.undo();
    record(history, stroke(9));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(plain(history.undo()), stroke(9));
    EXPECT_EQ(plain(history.undo()), stroke(1));
    // Stroke 9 and stroke 1, both just undone, are the two that can be redone.
    EXPECT_EQ(history.redoCount(), 2u);
}

TEST(EditHistory, KeepsOnlyTheCellsThatChanged) {
    EditHistory history;
    history.record(
        CellsEdit(2, Changes{{1, 1, kSolid, kSolid}, {1, 2, 7, kStrong}, {1, 3, kEmpty, kEmpty}}));
    // Of the three changes, only the one from 7 to kStrong has two different kinds.
    EXPECT_EQ(plain(history.undo()), (Step{0, 2, {{1, 2, 7, kStrong}}}));
}

TEST(EditHistory, CellsThatChangedNothingAreNoEditAndKeepTheRedo) {
    EditHistory history;
    record(history, stroke(1));
    history.undo();
    // A change whose kinds match, then an empty list: neither records anything, so no undo appears
    // and stroke 1 stays redoable.
    history.record(CellsEdit(0, Changes{{1, 1, kSolid, kSolid}}));
    history.record(CellsEdit(0, Changes{}));
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(plain(history.redo()), stroke(1));
}

// Each single-cell stroke takes the same number of bytes, whatever the layout.
TEST(EditHistory, PastItsBudgetItForgetsTheOldestEditsDownToSevenEighthsOfIt) {
    EditHistory probe;
    record(probe, stroke(0));
    const std::size_t strokeBytes = probe.recordedBytes();

    EditHistory history(8 * strokeBytes);
    for (int column = 0; column < 8; ++column) {
        record(history, stroke(column));
    }
    EXPECT_EQ(history.forgottenCount(), 0u);
    // The ninth stroke passes the budget; forgetting goes down to seven eighths of it, seven
    // strokes, so strokes 0 and 1 go.
    record(history, stroke(8));
    EXPECT_EQ(history.forgottenCount(), 2u);
    EXPECT_EQ(history.recordedBytes(), 7 * strokeBytes);
    // Eight strokes fill the budget without passing it, so nothing more is forgotten.
    record(history, stroke(9));
    EXPECT_EQ(history.forgottenCount(), 2u);
    for (int column = 9; column >= 2; --column) {
        EXPECT_EQ(plain(history.undo()), stroke(column));
    }
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(plain(history.redo()), stroke(2));
}

TEST(EditHistory, KeepsTheNewestEditEvenBeyondTheBudget) {
    EditHistory history(1);
    record(history, stroke(0));
    LevelSet levels;
    levels.setCount(1);
    history.record(LevelRemoval(levels, 0));
    EXPECT_EQ(history.undoCount(), 1u);
    // The removal stays although it alone passes the budget, and the stroke before it is
    // forgotten.
    EXPECT_TRUE(std::holds_alternative<LevelRemoval>(*history.undo()));
}

TEST(EditHistory, CountsWhatEachEditHoldsAndForgetsItWithTheEdit) {
    EditHistory history;
    LevelSet levels;
    history.record(LevelInsertion(levels, 0, Level()));
    // An insertion counts at least two Levels' worth, and held bytes are at least the recorded
    // ones.
    EXPECT_GE(history.recordedBytes(), 2 * sizeof(Level));
    EXPECT_GE(history.heldBytes(), history.recordedBytes());
    history.undo();
    record(history, stroke(0));
    // The new stroke dropped the undone insertion, and its bytes went with it.
    EXPECT_LT(history.recordedBytes(), sizeof(Level));
}

TEST(EditHistory, ClearForgetsEverything) {
    EditHistory history;
    record(history, stroke(0));
    record(history, stroke(1));
    history.undo();
    history.clear();
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.recordedBytes(), 0u);
}

}  // namespace

TEST(EditHistory, IsCleanExactlyWhereTheLevelsWereLastReadOrSaved) {
    EditHistory history;
    EXPECT_TRUE(history.isClean());
    record(history, stroke(0));
    EXPECT_FALSE(history.isClean());
    history.undo();
    EXPECT_TRUE(history.isClean());
    history.redo();
    record(history, stroke(1));
    history.markClean();  // saved after two edits
    EXPECT_TRUE(history.isClean());
    history.undo();
    EXPECT_FALSE(history.isClean());
    history.redo();
    EXPECT_TRUE(history.isClean());
    // Undoing back to the marked state makes it clean again.
    record(history, stroke(2));
    history.undo();
    EXPECT_TRUE(history.isClean());
    // Without any edit, markUnsaved makes the same state count as unsaved.
    history.markUnsaved();
    EXPECT_FALSE(history.isClean());
    history.clear();
    EXPECT_TRUE(history.isClean());
}

TEST(EditHistory, TheCleanPointGoesWithTheEditsANewEditDropsOrTheBudgetForgets) {
    EditHistory dropped;
    record(dropped, stroke(0));
    dropped.markClean();
    dropped.undo();
    record(dropped, stroke(1));  // the saved edit can no longer be redone
    dropped.undo();
    // The marked state went with the dropped edit, so neither side of stroke 1 is clean.
    EXPECT_FALSE(dropped.isClean());
    ASSERT_TRUE(dropped.redo());
    EXPECT_FALSE(dropped.isClean());

    EditHistory probe;
    record(probe, stroke(0));
    EditHistory forgetting(4 * probe.recordedBytes());
    // Clean at the empty start; six strokes against a four-stroke budget forget the first ones, so
    // undoing can never reach that start again.
    forgetting.markClean();
    for (int column = 0; column < 6; ++column) {
        record(forgetting, stroke(column));
    }
    ASSERT_GT(forgetting.forgottenCount(), 0u);
    while (forgetting.canUndo()) {
        forgetting.undo();
        EXPECT_FALSE(forgetting.isClean());
    }
}
