#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "callback_ref.h"
#include "cell.h"
#include "edit.h"
#include "edit_history.h"
#include "level_change.h"
#include "level_set.h"
#include "operation_outcome.h"
#include "stroke_record.h"

namespace qlb {

// What the document's one listener hears after every change of the levels or of whether they
// hold unsaved edits.
struct DocumentNotice {
    // What changed: for a stroke one cell as it is painted; none when only an edit ended, or the
    // levels were saved.
    std::optional<LevelChange> change;
    bool modified;   // whether the levels hold edits not yet saved
    bool midStroke;  // a cell of a stroke that goes on
};

// The levels being edited, the one writer of their cells, and their edit history, whose clean
// point is where the levels were last read or saved.
//
// A stroke is an edit the document keeps open: each painted cell extends it, and it ends with
// endStroke(), or before any other edit, undo, redo or save. Every change is told to the
// listener, once it is made.
class LevelDocument {
  public:
    // New and the operations that add a level refuse to go past this many levels.
    static constexpr std::int16_t kMaxCountByNew = 20;

    LevelDocument() = default;
    // One document a listener: a copy would tell the original's.
    LevelDocument(const LevelDocument&) = delete;
    LevelDocument& operator=(const LevelDocument&) = delete;

    using Listener = std::function<void(const DocumentNotice&)>;
    void listen(Listener listener) { listener_ = std::move(listener); }

    const LevelSet& levels() const { return levels_; }
    const LevelStore& store() const { return levels_.store(); }
    std::int16_t count() const { return levels_.count(); }
    const EditHistory& history() const { return history_; }

    // Whether the levels hold edits not yet saved, a stroke going on included.
    bool isModified() const { return !history_.isClean() || stroke_.changedAny(); }
    bool canUndo() const { return history_.canUndo() || stroke_.changedAny(); }
    bool canRedo() const { return history_.canRedo(); }

    // Replaces every level with what fill puts into the set, as when a file is read, with no
    // edit to undo; they count as saved, also when fill fails part way.
    void replaceAll(CallbackRef<void(LevelSet&)> fill);
    // Takes count levels of store, kept from an earlier run, as edits not yet saved.
    void restore(const LevelStore& store, std::int16_t count);
    // The levels as they stand now are saved.
    void markSaved();

    // Paints a cell of level with kind, as part of the stroke going on or a new one; a stroke
    // on another level ends first.
    void paint(int level, Cell cell, CellKind kind);
    void endStroke();

    // Does the edit and records it for undo; says what changed.
    LevelChange perform(Edit edit);
    // Paints cells of level with kind as one edit.
    LevelChange paintCells(int level, std::span<const Cell> cells, CellKind kind);
    // Takes back the newest edit, or does again the one undone last; none when there is none.
    std::optional<LevelChange> undo();
    std::optional<LevelChange> redo();

    // Whether an operation that adds a level would be refused.
    bool refusesAnotherLevel() const { return count() >= kMaxCountByNew; }
    // Level operations, each one edit. Those that add a level are refused at kMaxCountByNew.
    OperationOutcome insert(int at, const Level& level);
    OperationOutcome remove(int at);
    OperationOutcome move(int from, int to);
    // The level's cells replaced by level's, or with no level in use, level as the first.
    OperationOutcome replace(int at, const Level& level);

  private:
    void closeStroke();
    void tell(std::optional<LevelChange> change, bool midStroke);
    // The change of an edit done, told.
    LevelChange told(const LevelChange& change);

    LevelSet levels_;
    EditHistory history_;
    StrokeRecord stroke_;
    bool strokeOpen_ = false;
    Listener listener_;
};

}  // namespace qlb
