#pragma once

#include <optional>
#include <span>
#include <variant>

#include "fill_tool.h"
#include "freehand_tool.h"
#include "select_tool.h"
#include "shape_tool.h"
#include "tool.h"
#include "tool_context.h"

namespace qlb {

// The tool a press on the canvas works with, as a value: every step of the pointer or the
// keyboard goes to it here, whichever tool it is. Choosing a tool replaces the value, and with it
// a shape being dragged out.
class ActiveTool {
  public:
    Tool kind() const { return kind_; }
    void choose(Tool tool);
    // Whether a shape or a selection is being dragged or marked out, or selected cells or a
    // floating block dragged, and not cancelled.
    bool dragging() const;

    void press(const ToolContext& context, Cell cell);
    void move(const ToolContext& context, Cell cell);
    void passOver(const ToolContext& context, std::span<const Cell> cells);
    void release(const ToolContext& context, std::optional<Cell> cell);
    void key(const ToolContext& context, Cell cell, ToolKey key);
    void cancel(const ToolContext& context, bool pressHeld);

  private:
    using Value = std::variant<FreehandTool, ShapeTool, FillTool, SelectTool>;
    static Value valueOf(Tool tool);

    template <typename Step>
    void visit(Step step) {
        std::visit(step, value_);
    }

    Tool kind_ = Tool::Freehand;
    Value value_ = FreehandTool();
};

}  // namespace qlb
