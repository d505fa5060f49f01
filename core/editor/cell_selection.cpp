/*
 * Holds either a selected rectangle or a floating block over the shown level, never both, drawing
 * the block through preview_ and changing levels only through document_. Floating, lifting, moving
 * and flipping change the preview alone; moveSelected and placeFloat each replace the level in the
 * document as one edit. liftedFrom_ remembers where a lifted block came from, so that dropFloat
 * can select those cells again. Every method takes the level shown, and showFloat follows each
 * change of the block so that the preview matches it.
 */
#include "cell_selection.h"

#include <utility>

namespace qlb {

void CellSelection::forget() {
    selected_.reset();
    float_.reset();
    liftedFrom_.reset();
    preview_.forget();
}

void CellSelection::showFloat(int level) {
    preview_.show(document_.store(), level, float_->placedOn(document_.levels().level(level)));
}

void CellSelection::floatBlock(int level, FloatingBlock block) {
    float_ = std::move(block);
    selected_.reset();
    liftedFrom_.reset();
    showFloat(level);
}

void CellSelection::lift(int level, bool copy) {
    if (selected_) {
        const CellRect cells = *selected_;
        floatBlock(level, FloatingBlock::lifted(document_.levels().level(level), cells, copy));
        // Set after floatBlock, which clears liftedFrom_.
        liftedFrom_ = cells;
    }
}

bool CellSelection::moveFloat(int level, Cell at) {
    if (!float_ || !float_->moveTo(at)) {
        return false;
    }
    showFloat(level);
    return true;
}

bool CellSelection::moveFloatBy(int level, int rows, int columns) {
    if (!float_) {
        return false;
    }
    const CellRect now = float_->rect();
    // From the block's current top-left: at top 2, left 3, moving by -1 rows and 0 columns asks
    // for {1, 3}.
    return moveFloat(level, {now.top + rows, now.left + columns});
}

void CellSelection::flipFloat(int level, bool leftRight) {
    if (float_) {
        if (leftRight) {
            float_->flipLeftRight();
        } else {
            float_->flipTopBottom();
        }
        showFloat(level);
    }
}

OperationOutcome CellSelection::moveSelected(int level, int rows, int columns) {
    if (!selected_) {
        return OperationOutcome::nothing();
    }
    const Level before = document_.levels().level(level);
    // Lifted without copying, so the cells move rather than being duplicated.
    FloatingBlock moved = FloatingBlock::lifted(before, *selected_, false);
    if (!moved.moveBy(rows, columns)) {
        return OperationOutcome::nothing();
    }
    // The selection follows the cells only once the move has been accepted.
    selected_ = moved.rect();
    return document_.replace(level, moved.placedOn(before));
}

OperationOutcome CellSelection::placeFloat(int level) {
    if (!float_) {
        return OperationOutcome::nothing();
    }
    // Worked out before float_ is reset, while the block still exists.
    const Level placed = float_->placedOn(document_.levels().level(level));
    selected_ = float_->rect();
    float_.reset();
    liftedFrom_.reset();
    // What the block showed is what the level now holds.
    preview_.forget();
    return document_.replace(level, placed);
}

void CellSelection::dropFloat(int level) {
    if (float_) {
        preview_.takeBack(document_.store(), level);
        float_.reset();
        // Gives back the lifted place as the selection and clears liftedFrom_; a block shown by
        // floatBlock without lift had none, so nothing is left selected.
        selected_ = std::exchange(liftedFrom_, std::nullopt);
    }
}

}  // namespace qlb
