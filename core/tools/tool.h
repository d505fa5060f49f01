#pragma once

#include <cstdint>

namespace qlb {

// What a press on the canvas does: paints with the brush, or selects.
enum class Tool : std::uint8_t {
    Freehand,         // paints every cell the pointer passes over, press to release
    Line,             // the cells of a line from the press's cell to the release's
    Rectangle,        // the outline of the rectangle they span
    FilledRectangle,  // every cell of that rectangle
    Fill,             // the region of cells like the pressed one around it
    Select            // paints nothing: selects cells, and moves the selected or floating ones
};

}  // namespace qlb
