#pragma once

#include <optional>
#include <span>

#include "shape_drag.h"
#include "tool.h"
#include "tool_context.h"

namespace qlb {

// A line or rectangle dragged out from the press's cell to the release's, shown as it would be
// painted while dragged and painted at the release as one edit. From the keyboard, Space marks
// its first cell, the cursor takes its end along, and Space again paints it.
class ShapeTool {
  public:
    explicit ShapeTool(Tool kind) : kind_(kind) {}

    void press(const ToolContext& context, Cell cell);
    void move(const ToolContext& context, Cell cell);
    void passOver(const ToolContext&, std::span<const Cell>) const {}
    // Paints the shape to cell, or nothing where the release is outside the canvas.
    void release(const ToolContext& context, std::optional<Cell> cell);
    void key(const ToolContext& context, Cell cell, ToolKey key);
    // Drops the shape, painting nothing; while the press that made it is held, the rest of its
    // drag paints nothing either.
    void cancel(const ToolContext& context, bool pressHeld);

    bool dragging() const { return drag_.active() && !drag_.cancelled(); }

  private:
    Tool kind_;
    ShapeDrag drag_;
};

}  // namespace qlb
