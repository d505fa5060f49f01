/*
 * Draws a would-be level over the canvas cell by cell, redrawing only cells that differ from what
 * is on screen now, which is the last preview if one is shown and otherwise the stored level.
 */
#include "block_preview.h"

#include "level_canvas.h"

namespace qlb {

void BlockPreview::show(const LevelStore& store, int level, const Level& looks) {
    for (int row = 0; row < Level::kRows; ++row) {
        for (int column = 0; column < Level::kColumns; ++column) {
            const CellKind drawn =
                shown_ ? shown_->get(row, column) : store.get(level, row, column);
            if (looks.get(row, column) != drawn) {
                LevelCanvas::drawCellAs(view_, {row, column}, looks.get(row, column));
            }
        }
    }
    shown_ = looks;
}

void BlockPreview::takeBack(const LevelStore& store, int level) {
    if (!shown_) {
        return;
    }
    for (int row = 0; row < Level::kRows; ++row) {
        for (int column = 0; column < Level::kColumns; ++column) {
            // Cells where the preview matched the store were never drawn over, so they are left
            // alone.
            if (shown_->get(row, column) != store.get(level, row, column)) {
                LevelCanvas::drawStoredCell(view_, store, level, {row, column});
            }
        }
    }
    forget();
}

}  // namespace qlb
