#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "edit.h"

namespace qlb {

// The edits that can be undone and redone, oldest first. It keeps what each edit changed, never
// copies of the store, and keeps the recorded edits within a budget of bytes: past it, it forgets
// the oldest edits down to seven eighths of the budget, so that moving what is left happens
// once in many edits. The newest edit is kept whatever its size.
class EditHistory {
  public:
    // 1 MiB: about 170,000 changed cells, some 140 strokes that each repaint a whole level or
    // 75,000 single-cell strokes. Spare vector capacity can take the memory held to twice this.
    static constexpr std::size_t kDefaultBudget = std::size_t{1} << 20;

    explicit EditHistory(std::size_t budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}

    // Records an edit that has just been done, and drops what could have been redone. Cells
    // that changed no value are no edit.
    void record(Edit edit);

    // The edit to undo, which then counts as undone; none when nothing is left to undo. Valid
    // until the history next changes.
    const Edit* undo();
    // The edit undone last, which then counts as done again; none when nothing is undone.
    const Edit* redo();

    // Marks the levels as they stand now as those last read or saved: the clean point, where the
    // levels hold no edit not yet saved.
    void markClean() { cleanAt_ = forgotten_ + done_; }
    // Marks the levels as holding edits not yet saved, whatever is undone or redone, until the
    // next markClean(): as after restoring edits that were never saved.
    void markUnsaved() { cleanAt_ = kUnreachable; }
    // Whether undo and redo have brought the levels back to the clean point. Recording an edit
    // while the clean point is among the edits undone makes it unreachable, and so does
    // forgetting it.
    bool isClean() const { return cleanAt_ == forgotten_ + done_; }

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < edits_.size(); }
    std::size_t undoCount() const { return done_; }
    std::size_t redoCount() const { return edits_.size() - done_; }
    // How many of the oldest edits were dropped to stay within the budget.
    std::size_t forgottenCount() const { return forgotten_; }

    void clear();

    // The bytes of the recorded edits, which the budget limits.
    std::size_t recordedBytes() const { return recordedBytes_; }
    // The bytes the history holds on the heap, spare capacity included.
    std::size_t heldBytes() const;

  private:
    void keepWithinBudget();

    std::vector<Edit> edits_;
    // edits_[0, done_) are done and the rest undone.
    std::size_t done_ = 0;
    std::size_t recordedBytes_ = 0;
    std::size_t forgotten_ = 0;
    static constexpr std::size_t kUnreachable = static_cast<std::size_t>(-1);
    // Counted from the first edit ever recorded, forgotten ones included.
    std::size_t cleanAt_ = 0;
    std::size_t budget_;
};

}  // namespace qlb
