#pragma once

#include <optional>
#include <span>

#include "tool_context.h"

namespace qlb {

// Paints every cell the pointer passes over, press to release, as one stroke.
class FreehandTool {
  public:
    void press(const ToolContext& context, Cell cell) const { context.strokeCell(cell); }
    void move(const ToolContext& context, Cell cell) const { context.strokeCell(cell); }
    // The cells the pointer passed between two of its positions.
    void passOver(const ToolContext& context, std::span<const Cell> cells) const;
    void release(const ToolContext& context, std::optional<Cell>) const { context.endStroke(); }
    // Space paints the cell, as a press and a release there would.
    void key(const ToolContext& context, Cell cell, ToolKey key) const;
    void cancel(const ToolContext&, bool) const {}
};

}  // namespace qlb
