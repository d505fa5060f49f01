#include "freehand_tool.h"

namespace qlb {

void FreehandTool::passOver(const ToolContext& context, std::span<const Cell> cells) const {
    for (const Cell cell : cells) {
        context.strokeCell(cell);
    }
}

void FreehandTool::key(const ToolContext& context, Cell cell, ToolKey key) const {
    if (key == ToolKey::Space) {
        context.strokeCell(cell);
        context.endStroke();
    }
}

}  // namespace qlb
