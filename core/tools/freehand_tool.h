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
    // The keyboard paints freehand through the pointer's steps, a press and a release at its
    // cell or a stroke while Shift is held, so its keys here do nothing.
    void key(const ToolContext&, Cell, ToolKey) const {}
    void cancel(const ToolContext&, bool) const {}
};

}  // namespace qlb
