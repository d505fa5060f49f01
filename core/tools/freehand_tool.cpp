/*
 * Adds each cell the pointer skipped between two positions to the current stroke, in the given
 * order.
 */
#include "freehand_tool.h"

namespace qlb {

void FreehandTool::passOver(const ToolContext& context, std::span<const Cell> cells) const {
    for (const Cell cell : cells) {
        context.strokeCell(cell);
    }
}

}  // namespace qlb
