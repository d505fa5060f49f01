/*
 * Keeps the levels, their undo history and an open paint stroke in step, and tells the one
 * listener after each change. Cells painted one by one go through paint(), which grows the open
 * stroke and tells each changed cell with midStroke set. Every other entry point first calls
 * closeStroke(), so the stroke enters the history as one CellsEdit before anything else is
 * recorded, undone or saved. Other edits run through perform(), which applies an Edit to the
 * LevelSet, records it and tells the listener through told().
 */
#include "level_document.h"

#include <utility>

namespace qlb {

void LevelDocument::replaceAll(CallbackRef<void(LevelSet&)> fill) {
    // An open stroke is dropped without being recorded and the history is cleared, so nothing done
    // before can be undone onto the new levels.
    strokeOpen_ = false;
    stroke_.restart(0);
    history_.clear();
    fill(levels_);
    // The change covers every slot, not only those in use, since fill may have written any of
    // them.
    tell(LevelChange::ofLevels(0, LevelSet::kMaxCount - 1, 0), false);
}

void LevelDocument::restore(const LevelStore& store, std::int16_t count) {
    replaceAll([&](LevelSet& levels) {
        levels.store() = store;
        levels.setCount(count);
        // This runs inside fill, after history_.clear(), so the restored levels stay marked
        // unsaved; called before replaceAll it would be cleared.
        history_.markUnsaved();
    });
}

void LevelDocument::markSaved() {
    // The stroke is recorded first so that the clean point includes it.
    closeStroke();
    history_.markClean();
    tell(std::nullopt, false);
}

void LevelDocument::paint(int level, Cell cell, CellKind kind) {
    // A StrokeRecord holds cells of one level only.
    if (strokeOpen_ && stroke_.level() != level) {
        closeStroke();
    }
    if (!strokeOpen_) {
        stroke_.restart(level);
        strokeOpen_ = true;
    }
    LevelStore& store = levels_.store();
    // The value is read before it is overwritten; for a cell painted again, stroke_ keeps the
    // first before and takes only the new after.
    const CellKind before = store.get(level, cell.row, cell.column);
    stroke_.paint(cell.row, cell.column, before, kind);
    store.set(level, cell.row, cell.column, kind);
    // Painting a cell with the kind it already holds is recorded in the stroke but not told.
    if (before != kind) {
        const CellChange changed{static_cast<std::uint8_t>(cell.row),
                                 static_cast<std::uint8_t>(cell.column), before, kind};
        tell(LevelChange::ofCells(level, {&changed, 1}), true);
    }
}

void LevelDocument::endStroke() {
    if (strokeOpen_) {
        closeStroke();
        tell(std::nullopt, false);
    }
}

void LevelDocument::closeStroke() {
    if (strokeOpen_) {
        // Restarting on the same level clears the record's index for the next stroke.
        history_.record(CellsEdit(stroke_.level(), stroke_.cells()));
        stroke_.restart(stroke_.level());
        strokeOpen_ = false;
    }
}

LevelChange LevelDocument::perform(Edit edit) {
    // The open stroke is recorded first, so it sits below this edit in the history and is undone
    // after it.
    closeStroke();
    const LevelChange change = applyEdit(edit, levels_);
    history_.record(std::move(edit));
    return told(change);
}

LevelChange LevelDocument::paintCells(int level, std::span<const Cell> cells, CellKind kind) {
    return perform(CellsEdit::painting(levels_, level, cells, kind));
}

std::optional<LevelChange> LevelDocument::undo() {
    closeStroke();
    // An open stroke has just become the newest edit, so it is what gets undone here; when there
    // is nothing, the listener is still told the state.
    if (const Edit* const edit = history_.undo()) {
        return told(revertEdit(*edit, levels_));
    }
    tell(std::nullopt, false);
    return std::nullopt;
}

std::optional<LevelChange> LevelDocument::redo() {
    closeStroke();
    if (const Edit* const edit = history_.redo()) {
        return told(applyEdit(*edit, levels_));
    }
    tell(std::nullopt, false);
    return std::nullopt;
}

OperationOutcome LevelDocument::insert(int at, const Level& level) {
    // The limit is kMaxCountByNew (20), one below the 21 slots that LevelSet::insert accepts.
    if (refusesAnotherLevel()) {
        return OperationOutcome::tooManyLevels();
    }
    return OperationOutcome::done(perform(LevelInsertion(levels_, at, level)));
}

OperationOutcome LevelDocument::remove(int at) {
    // An index outside the levels in use does nothing and tells nothing.
    if (at < 0 || at >= count()) {
        return OperationOutcome::nothing();
    }
    return OperationOutcome::done(perform(LevelRemoval(levels_, at)));
}

OperationOutcome LevelDocument::move(int from, int to) {
    if (from < 0 || from >= count() || to < 0 || to >= count() || from == to) {
        return OperationOutcome::nothing();
    }
    return OperationOutcome::done(perform(LevelMove(from, to)));
}

OperationOutcome LevelDocument::replace(int at, const Level& level) {
    // With no level in use, at is not used and the level goes in as the first.
    if (count() == 0) {
        return OperationOutcome::done(perform(LevelInsertion(levels_, 0, level)));
    }
    return OperationOutcome::done(perform(CellsEdit::replacing(levels_, at, level)));
}

LevelChange LevelDocument::told(const LevelChange& change) {
    tell(change, false);
    return change;
}

void LevelDocument::tell(std::optional<LevelChange> change, bool midStroke) {
    if (listener_) {
        // isModified() is read after the change, so the notice gives the state that follows it.
        listener_({change, isModified(), midStroke});
    }
}

}  // namespace qlb
