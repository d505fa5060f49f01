/*
 * Drives a ShapeDrag from pointer and keyboard steps, previewing its cells while it is dragged and
 * painting them when it ends over the canvas.
 */
#include "shape_tool.h"

namespace qlb {

void ShapeTool::press(const ToolContext& context, Cell cell) {
    drag_.start(kind_, cell);
    // The press previews at once a one-cell line or rectangle at the pressed cell.
    context.preview(drag_.cells());
}

void ShapeTool::move(const ToolContext& context, Cell cell) {
    if (dragging()) {
        drag_.moveTo(cell);
        context.preview(drag_.cells());
    }
}

void ShapeTool::release(const ToolContext& context, std::optional<Cell> cell) {
    if (!drag_.active()) {
        return;
    }
    if (cell && dragging()) {
        drag_.moveTo(*cell);
    }
    const std::optional<std::vector<Cell>> cells = drag_.finish();
    // finish gives no cells for a cancelled drag, and a release with no cell paints nothing;
    // either way the preview is cleared.
    if (cells && cell) {
        context.paint(*cells);
    } else {
        context.preview({});  // released outside the canvas, or cancelled
    }
}

void ShapeTool::key(const ToolContext& context, Cell cell, ToolKey key) {
    if (key == ToolKey::Arrow) {
        move(context, cell);
    } else if (dragging()) {
        drag_.moveTo(cell);
        // Space with a drag under way ends it at the cursor's cell and paints the shape at once.
        context.paint(*drag_.finish());
    } else {
        press(context, cell);
    }
}

void ShapeTool::cancel(const ToolContext& context, bool pressHeld) {
    if (!drag_.active()) {
        return;
    }
    context.preview({});
    // With the press still held, the drag stays active but cancelled, so its later moves and
    // release paint nothing; otherwise it ends now.
    if (pressHeld) {
        drag_.cancel();
    } else {
        drag_.finish();
    }
}

}  // namespace qlb
