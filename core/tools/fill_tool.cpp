/*
 * Paints at once the region of like cells around the cell, found in the level as shown, on a press
 * or on Space from the keyboard.
 */
#include "fill_tool.h"

#include "fill_region.h"

namespace qlb {

void FillTool::press(const ToolContext& context, Cell cell) const {
    context.paint(fillRegion(context.shownLevel(), cell));
}

void FillTool::key(const ToolContext& context, Cell cell, ToolKey key) const {
    if (key == ToolKey::Space) {
        press(context, cell);
    }
}

}  // namespace qlb
