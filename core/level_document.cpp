/*
 * Keeps the levels, their edit history and the identity of the file at one path in step. Loading
 * or starting empty clears the history and the doubt flag. Edits go through applyEdit and
 * revertEdit and are recorded for undo. Saving stores the written file's identity and marks the
 * history clean.
 */
#include "level_document.h"

#include <algorithm>

#include "level_file.h"
#include "save_error.h"

namespace qlb {

std::string LevelDocument::name() const {
    return displayName(path_);
}

void LevelDocument::load(LevelCountHandler onCount, LevelCellHandler onCell) {
    history_.clear();
    saveInDoubt_ = false;
    identity_ = loadLevels(
        path_, levels_.store(),
        [&](std::int16_t count) {
            // The set's count is updated before onCount runs, so the handler already sees the new
            // count.
            levels_.setCount(count);
            onCount(count);
        },
        onCell);
}

void LevelDocument::startEmpty() {
    history_.clear();
    saveInDoubt_ = false;
    identity_.reset();
    levels_.setCount(0);
}

void LevelDocument::restore(const LevelStore& store, std::int16_t count) {
    levels_.store() = store;
    levels_.setCount(count);
    history_.clear();
    history_.markUnsaved();
}

LevelChange LevelDocument::perform(Edit edit) {
    const LevelChange change = applyEdit(edit, levels_);
    history_.record(std::move(edit));
    return change;
}

std::optional<LevelChange> LevelDocument::undo() {
    if (const Edit* const edit = history_.undo()) {
        return revertEdit(*edit, levels_);
    }
    return std::nullopt;
}

std::optional<LevelChange> LevelDocument::redo() {
    if (const Edit* const edit = history_.redo()) {
        return applyEdit(*edit, levels_);
    }
    return std::nullopt;
}

void LevelDocument::save() {
    try {
        identity_ = saveLevels(path_, levels_.store(), levels_.count());
    } catch (const SaveError& failure) {
        // The new content did replace the file, so the levels count as saved before the error is
        // passed on to the caller.
        if (failure.saved()) {
            identity_ = failure.saved();
            history_.markClean();
            saveInDoubt_ = true;
        }
        throw;
    }
    history_.markClean();
    saveInDoubt_ = false;
}

}  // namespace qlb
