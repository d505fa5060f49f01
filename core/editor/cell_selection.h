#pragma once

#include <optional>

#include "block_preview.h"
#include "cell_rect.h"
#include "editor_view.h"
#include "floating_block.h"
#include "level_document.h"

namespace qlb {

// The cells selected on the level shown, or the block floating over it, never both: what the
// outline goes round and what the selection's operations act on. The floating block is drawn
// over the level as it would be placed. Selecting and floating are no edits; placing is one.
class CellSelection {
  public:
    CellSelection(EditorView& view, LevelDocument& document)
        : document_(document), preview_(view) {}
    CellSelection(const CellSelection&) = delete;
    CellSelection& operator=(const CellSelection&) = delete;

    std::optional<CellRect> selected() const { return selected_; }
    const FloatingBlock* floating() const { return float_ ? &*float_ : nullptr; }
    // Where the outline goes: round the floating block, or the selected cells.
    std::optional<CellRect> outline() const { return float_ ? float_->rect() : selected_; }

    void select(std::optional<CellRect> cells) { selected_ = cells; }
    // The level shown was drawn afresh: the selection and the block went with what was drawn.
    void forget();

    // Shows block floating over level; the selection goes, and a block floating before.
    void floatBlock(int level, FloatingBlock block);
    // The selected cells float, lifted where they are (see FloatingBlock::lifted).
    void lift(int level, bool copy);
    // Moves the floating block, drawing what changed; false if it stayed where it was.
    bool moveFloat(int level, Cell at);
    bool moveFloatBy(int level, int rows, int columns);
    void flipFloat(int level, bool leftRight);
    // Moves the selected cells as one edit, the place they leave becoming Empty, never past the
    // level's edge; the selection goes with them. Nothing where they would leave the level.
    OperationOutcome moveSelected(int level, int rows, int columns);
    // Places the floating block as one edit and selects where it lies; says what changed.
    OperationOutcome placeFloat(int level);
    // Drops the floating block, changing nothing: a lifted block's cells are selected again.
    void dropFloat(int level);

  private:
    void showFloat(int level);

    LevelDocument& document_;
    std::optional<CellRect> selected_;
    std::optional<FloatingBlock> float_;
    std::optional<CellRect> liftedFrom_;
    BlockPreview preview_;
};

}  // namespace qlb
