/*
 * Tracks one shape drag. start records the tool and puts both ends at the pressed cell, moveTo
 * shifts the far end, and cells() draws the current shape with the line and rectangle helpers.
 * finish returns those cells and makes the drag inactive. A cancelled drag stays active with no
 * cells until finish.
 */
#include "shape_drag.h"

#include <stdexcept>

#include "line_cells.h"
#include "rectangle_cells.h"

namespace qlb {

bool ShapeDrag::drags(Tool tool) {
    return tool == Tool::Line || tool == Tool::Rectangle || tool == Tool::FilledRectangle;
}

void ShapeDrag::start(Tool tool, Cell at) {
    if (!drags(tool)) {
        // Only Line, Rectangle and FilledRectangle have cells in cells(), so no other tool may
        // start a drag.
        throw std::logic_error("a shape drag started with a tool that drags out no shape");
    }
    tool_ = tool;
    start_ = at;
    end_ = at;
    cancelled_ = false;
}

std::vector<Cell> ShapeDrag::cells() const {
    if (!tool_ || cancelled_) {
        return {};
    }
    switch (*tool_) {
        case Tool::Line:
            return lineCells(start_, end_);
        case Tool::Rectangle:
            return rectangleOutline(start_, end_);
        case Tool::FilledRectangle:
            return filledRectangle(start_, end_);
        case Tool::Freehand:
        case Tool::Fill:
        case Tool::Select:
            break;
    }
    return {};
}

std::optional<std::vector<Cell>> ShapeDrag::finish() {
    std::optional<std::vector<Cell>> painted;
    if (tool_ && !cancelled_) {
        painted = cells();
    }
    tool_.reset();
    // start also resets cancelled_, so this keeps no state from one drag to the next.
    cancelled_ = false;
    return painted;
}

}  // namespace qlb
