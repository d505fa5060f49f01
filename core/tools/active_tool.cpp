/*
 * Sends every pointer and keyboard step to whichever tool the variant holds. choose() replaces
 * both the kind and the value, so a newly chosen tool starts with no gesture under way. Each step
 * method forwards its arguments unchanged through visit, so every alternative needs all six step
 * methods.
 */
#include "active_tool.h"

namespace qlb {

ActiveTool::Value ActiveTool::valueOf(Tool tool) {
    switch (tool) {
        case Tool::Freehand:
            return FreehandTool();
        case Tool::Fill:
            return FillTool();
        case Tool::Select:
            return SelectTool();
        case Tool::Line:
        case Tool::Rectangle:
        case Tool::FilledRectangle:
            // The three shape tools share ShapeTool, which is told which of them it is; they break
            // to the return below.
            break;
    }
    return ShapeTool(tool);
}

void ActiveTool::choose(Tool tool) {
    kind_ = tool;
    value_ = valueOf(tool);
}

bool ActiveTool::dragging() const {
    const ShapeTool* const shape = std::get_if<ShapeTool>(&value_);
    const SelectTool* const select = std::get_if<SelectTool>(&value_);
    // Only ShapeTool and SelectTool have drags; freehand and fill never count as dragging here.
    return (shape != nullptr && shape->dragging()) || (select != nullptr && select->dragging());
}

void ActiveTool::press(const ToolContext& context, Cell cell) {
    visit([&](auto& tool) { tool.press(context, cell); });
}

void ActiveTool::move(const ToolContext& context, Cell cell) {
    visit([&](auto& tool) { tool.move(context, cell); });
}

void ActiveTool::passOver(const ToolContext& context, std::span<const Cell> cells) {
    visit([&](auto& tool) { tool.passOver(context, cells); });
}

void ActiveTool::release(const ToolContext& context, std::optional<Cell> cell) {
    visit([&](auto& tool) { tool.release(context, cell); });
}

void ActiveTool::key(const ToolContext& context, Cell cell, ToolKey key) {
    visit([&](auto& tool) { tool.key(context, cell, key); });
}

void ActiveTool::cancel(const ToolContext& context, bool pressHeld) {
    visit([&](auto& tool) { tool.cancel(context, pressHeld); });
}

}  // namespace qlb
