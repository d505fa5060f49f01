/*
 * Keeps the edits in one vector that done_ splits into done and undone. record drops the undone
 * tail, appends, and trims the oldest edits once the byte total passes the budget. undo and redo
 * only move done_ and hand back the edit for the caller to revert or apply.
 */
#include "edit_history.h"

#include <iterator>
#include <numeric>

namespace qlb {

void EditHistory::record(Edit edit) {
    if (const auto* cells = std::get_if<CellsEdit>(&edit); cells && cells->changesNothing()) {
        return;
    }
    // forgotten_ + done_ is the present position counted from the first edit ever; a clean point
    // past it lies among the undone edits about to be erased.
    if (cleanAt_ != kUnreachable && cleanAt_ > forgotten_ + done_) {
        cleanAt_ = kUnreachable;  // the clean point goes with the edits that could be redone
    }
    for (auto undone = edits_.begin() + static_cast<std::ptrdiff_t>(done_); undone != edits_.end();
         ++undone) {
        // Each undone edit's bytes are taken off before it is erased, so recordedBytes_ stays the
        // sum of editBytes over edits_.
        recordedBytes_ -= editBytes(*undone);
    }
    edits_.erase(edits_.begin() + static_cast<std::ptrdiff_t>(done_), edits_.end());
    recordedBytes_ += editBytes(edit);
    edits_.push_back(std::move(edit));
    done_ += 1;
    keepWithinBudget();
}

void EditHistory::keepWithinBudget() {
    if (recordedBytes_ <= budget_) {
        return;
    }
    std::size_t dropped = 0;
    // Stops before the newest edit or at seven eighths of the budget: with 1 MiB, trimming goes
    // down to 917,504 bytes or less, leaving 131,072 bytes of growth before the next trim.
    while (recordedBytes_ > budget_ - budget_ / 8 && dropped + 1 < edits_.size()) {
        recordedBytes_ -= editBytes(edits_[dropped]);
        dropped += 1;
    }
    // One move of the rest to the front, rather than a ring of blocks.
    edits_.erase(edits_.begin(), edits_.begin() + static_cast<std::ptrdiff_t>(dropped));
    // Called only from record, where done_ equals edits_.size(), so dropped stays below done_.
    // forgotten_ + done_ is unchanged, so cleanAt_ still names the same point; a point before
    // forgotten_ can no longer be reached by undo.
    done_ -= dropped;
    forgotten_ += dropped;
}

const Edit* EditHistory::undo() {
    if (!canUndo()) {
        return nullptr;
    }
    // done_ first drops by one, so it indexes the last done edit, which now counts as undone.
    return &edits_[--done_];
}

const Edit* EditHistory::redo() {
    if (!canRedo()) {
        return nullptr;
    }
    // done_ rises after indexing, so the first undone edit is returned and counts as done.
    return &edits_[done_++];
}

void EditHistory::clear() {
    edits_.clear();
    done_ = 0;
    recordedBytes_ = 0;
    forgotten_ = 0;
    // cleanAt_ 0 makes the empty history clean.
    cleanAt_ = 0;
}

// Starts from the spare capacity, each unused slot holding sizeof(Edit) bytes, then adds editBytes
// of every edit.
std::size_t EditHistory::heldBytes() const {
    return std::accumulate(edits_.begin(), edits_.end(),
                           (edits_.capacity() - edits_.size()) * sizeof(Edit),
                           [](std::size_t sum, const Edit& edit) { return sum + editBytes(edit); });
}

}  // namespace qlb
