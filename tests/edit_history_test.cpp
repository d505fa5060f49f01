#include "edit_history.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qlb;

namespace {

using Changes = std::vector<CellChange>;

// A step as plain values, to compare.
struct Step {
    EditKind kind;
    int level;
    Changes cells;
    friend bool operator==(const Step&, const Step&) = default;
};

std::optional<Step> plain(const std::optional<EditStep>& step) {
    if (!step) {
        return std::nullopt;
    }
    return Step{step->kind, step->level, Changes(step->cells.begin(), step->cells.end())};
}

// A stroke that sets one cell of level 0, told apart by its column.
Step stroke(int column) {
    return {EditKind::Stroke, 0, {{1, static_cast<std::uint8_t>(column), kEmpty, kSolid}}};
}

void record(EditHistory& history, const Step& step) {
    history.record(step.kind, step.level, step.cells);
}

TEST(EditHistory, UndoGoesBackFromTheNewestAndRedoForwardAgain) {
    EditHistory history;
    const Step deletion{EditKind::Delete, 3, {{0, 0, kStrong, kEmpty}, {39, 30, 7, kEmpty}}};
    const Step creation{EditKind::New, 5, {}};
    record(history, stroke(2));
    record(history, deletion);
    record(history, creation);
    EXPECT_EQ(plain(history.undo()), creation);
    EXPECT_EQ(plain(history.undo()), deletion);
    EXPECT_EQ(plain(history.redo()), deletion);
    EXPECT_EQ(plain(history.undo()), deletion);
    EXPECT_EQ(plain(history.undo()), stroke(2));
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.undo(), std::nullopt);
    EXPECT_EQ(plain(history.redo()), stroke(2));
    EXPECT_EQ(plain(history.redo()), deletion);
    EXPECT_EQ(plain(history.redo()), creation);
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.redo(), std::nullopt);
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
    EXPECT_EQ(history.redoCount(), 2u);
}

TEST(EditHistory, KeepsOnlyTheCellsThatChanged) {
    EditHistory history;
    history.record(EditKind::Stroke, 2,
                   Changes{{1, 1, kSolid, kSolid}, {1, 2, 7, kStrong}, {1, 3, kEmpty, kEmpty}});
    EXPECT_EQ(plain(history.undo()), (Step{EditKind::Stroke, 2, {{1, 2, 7, kStrong}}}));
}

TEST(EditHistory, AStrokeThatChangedNothingIsNoEditAndKeepsTheRedo) {
    EditHistory history;
    record(history, stroke(1));
    history.undo();
    history.record(EditKind::Stroke, 0, Changes{{1, 1, kSolid, kSolid}});
    history.record(EditKind::Stroke, 0, Changes{});
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(plain(history.redo()), stroke(1));

    history.record(EditKind::New, 1, Changes{});
    EXPECT_EQ(plain(history.undo()), (Step{EditKind::New, 1, {}}));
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
    record(history, stroke(8));
    EXPECT_EQ(history.forgottenCount(), 2u);
    EXPECT_EQ(history.recordedBytes(), 7 * strokeBytes);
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
    const Step big{EditKind::Delete, 0, Changes(50, {2, 2, kSolid, kEmpty})};
    record(history, big);
    EXPECT_EQ(history.undoCount(), 1u);
    EXPECT_EQ(plain(history.undo()), big);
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
    record(history, stroke(2));
    history.undo();
    EXPECT_TRUE(history.isClean());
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
    EXPECT_FALSE(dropped.isClean());
    ASSERT_TRUE(dropped.redo());
    EXPECT_FALSE(dropped.isClean());

    EditHistory probe;
    record(probe, stroke(0));
    EditHistory forgetting(4 * probe.recordedBytes());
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
