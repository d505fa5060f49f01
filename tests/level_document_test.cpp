/*
 * Exercises the level document's strokes, capacity limit and do-nothing operations through a
 * fixture that records every listener notice. Paints within a stroke each notify at once, but they
 * become one undo entry only when the stroke ends. Any other edit, undo or save ends an open
 * stroke first.
 */
#include "level_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace qlb;

namespace {

// A document with levels in use, whose listener's notices are kept as plain values.
class Document : public testing::Test {
  protected:
    // Copied out of each notice, the change's cells included, so checks made later do not depend
    // on the notice itself.
    struct Heard {
        std::optional<LevelChange::Extent> extent;
        std::vector<CellChange> cells;
        bool modified;
        bool midStroke;
    };

    // The count is set before listening, so setting up leaves no notice behind; the full and empty
    // fixtures rely on that.
    explicit Document(std::int16_t count = 2) {
        document.replaceAll([count](LevelSet& levels) { levels.setCount(count); });
        // A notice with no change, such as the one ending a stroke, leaves the extent empty and
        // records no cells.
        document.listen([this](const DocumentNotice& notice) {
            Heard heard{std::nullopt, {}, notice.modified, notice.midStroke};
            if (notice.change) {
                heard.extent = notice.change->extent;
                heard.cells.assign(notice.change->cells.begin(), notice.change->cells.end());
            }
            notices.push_back(heard);
        });
    }

    LevelDocument document;
    std::vector<Heard> notices;
};

TEST_F(Document, AStrokeIsOneEditThatStaysOpenUntilItEnds) {
    document.paint(0, {1, 2}, kSolid);
    document.paint(0, {1, 3}, kSolid);
    document.paint(0, {1, 3}, kSolid);  // changes nothing: no notice
    // The open stroke is not in the history yet, but it can already be undone.
    EXPECT_EQ(document.history().undoCount(), 0u);
    EXPECT_TRUE(document.canUndo());
    EXPECT_TRUE(document.isModified());
    ASSERT_EQ(notices.size(), 2u);
    for (const Heard& heard : notices) {
        EXPECT_TRUE(heard.midStroke);
        EXPECT_TRUE(heard.modified);
        EXPECT_EQ(heard.extent, LevelChange::Extent::Cells);
        EXPECT_EQ(heard.cells.size(), 1u);
    }
    EXPECT_EQ(notices[1].cells[0], (CellChange{1, 3, kEmpty, kSolid}));

    // Ending the stroke files it as one entry and sends a notice with no change, no longer marked
    // mid-stroke.
    document.endStroke();
    EXPECT_EQ(document.history().undoCount(), 1u);
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_FALSE(notices.back().midStroke);
    EXPECT_FALSE(notices.back().extent);
    document.endStroke();  // nothing open: nothing heard
    EXPECT_EQ(notices.size(), 3u);

    // One undo takes back both cells and returns the document to the unmodified state.
    document.undo();
    EXPECT_EQ(document.store().get(0, 1, 2), kEmpty);
    EXPECT_EQ(document.store().get(0, 1, 3), kEmpty);
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(notices.back().modified);
}

TEST_F(Document, AnyOtherEditUndoOrSaveEndsTheStrokeFirst) {
    // Opens a stroke on level 1, then runs the step that should close it.
    const auto strokeThen = [this](auto&& step) {
        document.paint(1, {0, 0}, kStrong);
        step();
    };
    strokeThen([this] { document.move(0, 1); });
    EXPECT_EQ(document.history().undoCount(), 2u);
    strokeThen([this] { document.undo(); });
    EXPECT_EQ(document.history().undoCount(), 2u) << "the stroke, then undone";
    EXPECT_EQ(document.store().get(1, 0, 0), kEmpty);
    // The stroke is filed first, making three entries, and the save then clears the modified
    // state.
    strokeThen([this] { document.markSaved(); });
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.history().undoCount(), 3u);
    EXPECT_FALSE(notices.back().modified);
}

TEST_F(Document, AStrokeThatGoesOnOnAnotherLevelIsAnEditOnEach) {
    document.paint(0, {5, 5}, kSolid);
    // Going on to level 1 mid-stroke splits it, so the undo below takes back only the level-1
    // cell.
    document.paint(1, {5, 5}, kSolid);
    document.endStroke();
    EXPECT_EQ(document.history().undoCount(), 2u);
    document.undo();
    EXPECT_EQ(document.store().get(0, 5, 5), kSolid);
    EXPECT_EQ(document.store().get(1, 5, 5), kEmpty);
}

class FullDocument : public Document {
  protected:
    // Starts at the most levels that adding a new one allows.
    FullDocument() : Document(LevelDocument::kMaxCountByNew) {}
};

TEST_F(FullDocument, AddingALevelIsRefusedAtTheMostAndChangesNothing) {
    EXPECT_TRUE(document.refusesAnotherLevel());
    EXPECT_TRUE(document.insert(0, Level()).refused());
    EXPECT_EQ(document.count(), LevelDocument::kMaxCountByNew);
    EXPECT_FALSE(document.canUndo());
    EXPECT_TRUE(notices.empty());
    // Operations that add nothing still work.
    EXPECT_NE(document.move(0, 19).change(), nullptr);
    EXPECT_NE(document.remove(3).change(), nullptr);
    EXPECT_FALSE(document.refusesAnotherLevel());
}

TEST_F(Document, OperationsWithNothingToWorkOnDoNothing) {
    for (const OperationOutcome& outcome :
         {document.move(0, 0), document.move(1, 2), document.move(-1, 0), document.remove(2)}) {
        EXPECT_FALSE(outcome.refused());
        EXPECT_EQ(outcome.change(), nullptr);
    }
    EXPECT_FALSE(document.canUndo());
    EXPECT_TRUE(notices.empty());
}

class EmptyDocument : public Document {
  protected:
    EmptyDocument() : Document(0) {}
};

TEST_F(EmptyDocument, ReplacingTheLevelShownWithNoLevelMakesTheFirst) {
    Level level;
    // A cell in the far corner makes this level distinguishable from an empty one.
    level.set(39, 30, kExplosive);
    const OperationOutcome outcome = document.replace(0, level);
    ASSERT_NE(outcome.change(), nullptr);
    EXPECT_EQ(document.count(), 1);
    EXPECT_EQ(document.levels().level(0), level);
    document.undo();
    EXPECT_EQ(document.count(), 0);
}

}  // namespace
