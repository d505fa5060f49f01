/*
 * Runs the select tool's gestures through the SelectionHooks in the context. A press picks the
 * gesture from where it lands: on a floating block, inside the selection, or elsewhere. move then
 * updates either the marked rectangle or the block's place, and release or cancel ends the
 * gesture. gesture_ carries the gesture between calls, and grip_ keeps the pressed cell's offset
 * inside the block so that the block follows the pointer without jumping.
 */
#include "select_tool.h"

namespace qlb {

void SelectTool::startMarking(const ToolContext& context, Cell cell) {
    gesture_ = Gesture::Marking;
    anchor_ = cell;
    // A press marks a one-cell selection at once, so a click with no drag selects that cell.
    context.selection.select(CellRect::spanning(cell, cell));
}

void SelectTool::press(const ToolContext& context, Cell cell) {
    const SelectionHooks& hooks = context.selection;
    if (const std::optional<CellRect> floating = hooks.floating()) {
        if (floating->contains(cell)) {
            gesture_ = Gesture::MovingFloat;
            // A press at (5,7) on a block whose top-left is (4,5) gives grip (1,2); a later move
            // to (8,8) puts the top-left at (7,6).
            grip_ = {cell.row - floating->top, cell.column - floating->left};
        } else {
            hooks.placeFloat();
            gesture_ = Gesture::Ignored;  // the press placed the block, and does no more
        }
        return;
    }
    if (const std::optional<CellRect> selected = hooks.selected();
        selected && selected->contains(cell)) {
        // lift turns the selected cells into a floating block, which the drag then moves.
        hooks.lift();
        gesture_ = Gesture::MovingCells;
        grip_ = {cell.row - selected->top, cell.column - selected->left};
        return;
    }
    startMarking(context, cell);
}

void SelectTool::move(const ToolContext& context, Cell cell) {
    if (gesture_ == Gesture::Marking) {
        context.selection.select(CellRect::spanning(anchor_, cell));
    } else if (gesture_ == Gesture::MovingCells || gesture_ == Gesture::MovingFloat) {
        context.selection.moveFloat(blockAt(cell));
    }
}

void SelectTool::release(const ToolContext& context, std::optional<Cell> cell) {
    if (cell) {
        // The release's own cell is taken as a last move before the gesture ends.
        move(context, *cell);
    }
    if (gesture_ == Gesture::MovingCells) {
        if (cell) {
            context.selection.placeFloat();
        } else {
            context.selection.dropFloat();
        }
    }
    gesture_ = Gesture::None;
}

void SelectTool::key(const ToolContext& context, Cell cell, ToolKey key) {
    if (key == ToolKey::Arrow) {
        // Arrows act as pointer moves: they stretch a marking or carry a dragged block.
        move(context, cell);
    } else if (gesture_ == Gesture::Marking) {
        move(context, cell);
        // The second Space ends the marking with the cursor's cell as the far corner.
        gesture_ = Gesture::None;
    } else if (!context.selection.floating()) {
        startMarking(context, cell);
    }
}

void SelectTool::cancel(const ToolContext& context, bool pressHeld) {
    if (gesture_ == Gesture::Marking) {
        context.selection.select(std::nullopt);
    } else if (gesture_ == Gesture::MovingCells) {
        context.selection.dropFloat();
    }
    // Ignored swallows the held press's remaining moves until its release; a cancel with no
    // gesture, or with no press held, goes back to None.
    gesture_ = pressHeld && gesture_ != Gesture::None ? Gesture::Ignored : Gesture::None;
}

}  // namespace qlb
