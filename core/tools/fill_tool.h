#pragma once

#include <optional>
#include <span>

#include "tool_context.h"

namespace qlb {

// Fills the region of cells like the pressed one around it, at the press.
class FillTool {
  public:
    void press(const ToolContext& context, Cell cell) const;
    void move(const ToolContext&, Cell) const {}
    void passOver(const ToolContext&, std::span<const Cell>) const {}
    void release(const ToolContext&, std::optional<Cell>) const {}
    // Space fills from the cell.
    void key(const ToolContext& context, Cell cell, ToolKey key) const;
    void cancel(const ToolContext&, bool) const {}
};

}  // namespace qlb
