/*
 * Keeps an undo history in two flat arrays: steps_ holds one entry per edit with its kind, level
 * and cell count, and cells_ holds every step's changed cells back to back in the same order.
 * done_ and doneCells_ mark how many steps and cells are applied. Undo and redo move those marks
 * and hand back spans into cells_, while record first cuts off everything past them. When the
 * recorded bytes exceed budget_, the oldest steps are dropped and counted in forgotten_, so
 * forgotten_ + done_ stays an absolute step count that cleanAt_ is compared with.
 */
#include "edit_history.h"

#include <algorithm>
#include <iterator>

namespace qlb {

namespace {

bool changed(const CellChange& cell) {
    return cell.before != cell.after;
}

}  // namespace

void EditHistory::record(EditKind kind, int level, std::span<const CellChange> cells) {
    // Only cells whose before differs from after are counted and stored.
    const auto count = static_cast<std::size_t>(std::count_if(cells.begin(), cells.end(), changed));
    // A stroke that changed nothing leaves no step, but New and Delete are recorded even with no
    // cells.
    if (kind == EditKind::Stroke && count == 0) {
        return;
    }
    // If the clean point lies among the redoable steps about to be cut, it can never be reached
    // again.
    if (cleanAt_ != kUnreachable && cleanAt_ > forgotten_ + done_) {
        cleanAt_ = kUnreachable;  // the clean point goes with the edits that could be redone
    }
    // Truncating to the done marks discards every redoable step and its cells.
    steps_.resize(done_);
    cells_.resize(doneCells_);
    std::copy_if(cells.begin(), cells.end(), std::back_inserter(cells_), changed);
    steps_.push_back({kind, static_cast<std::int16_t>(level), static_cast<std::uint32_t>(count)});
    done_ += 1;
    doneCells_ += count;
    keepWithinBudget();
}

void EditHistory::keepWithinBudget() {
    std::size_t bytes = recordedBytes();
    if (bytes <= budget_) {
        return;
    }
    std::size_t dropped = 0;
    std::size_t droppedCells = 0;
    // Trims to 7/8 of the budget so the next few records do not each trigger an erase; for
    // example, a budget of 8000 drops steps while bytes exceed 7000. At least the newest step
    // always stays, even if it alone exceeds the budget.
    while (bytes > budget_ - budget_ / 8 && dropped + 1 < steps_.size()) {
        const std::uint32_t count = steps_[dropped].cellCount;
        bytes -= sizeof(Step) + count * sizeof(CellChange);
        droppedCells += count;
        dropped += 1;
    }
    // One move of the rest to the front, rather than a ring of blocks.
    steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(dropped));
    cells_.erase(cells_.begin(), cells_.begin() + static_cast<std::ptrdiff_t>(droppedCells));
    done_ -= dropped;
    doneCells_ -= droppedCells;
    forgotten_ += dropped;
}

std::optional<EditStep> EditHistory::undo() {
    if (!canUndo()) {
        return std::nullopt;
    }
    // Pre-decrement picks the last applied step; its cells are the last cellCount entries before
    // doneCells_.
    const Step& step = steps_[--done_];
    doneCells_ -= step.cellCount;
    return EditStep{step.kind, step.level, {cells_.data() + doneCells_, step.cellCount}};
}

std::optional<EditStep> EditHistory::redo() {
    if (!canRedo()) {
        return std::nullopt;
    }
    const Step& step = steps_[done_++];
    // The span is taken before doneCells_ advances, so it starts at the step's first cell.
    const EditStep edit{step.kind, step.level, {cells_.data() + doneCells_, step.cellCount}};
    doneCells_ += step.cellCount;
    return edit;
}

void EditHistory::clear() {
    steps_.clear();
    cells_.clear();
    done_ = 0;
    doneCells_ = 0;
    forgotten_ = 0;
    // An empty history counts as being at the clean point.
    cleanAt_ = 0;
}

std::size_t EditHistory::recordedBytes() const {
    return steps_.size() * sizeof(Step) + cells_.size() * sizeof(CellChange);
}

std::size_t EditHistory::heldBytes() const {
    // Counts reserved capacity, which can exceed recordedBytes after erases.
    return steps_.capacity() * sizeof(Step) + cells_.capacity() * sizeof(CellChange);
}

}  // namespace qlb
