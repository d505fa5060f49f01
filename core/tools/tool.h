#pragma once

#include <cstdint>

namespace qlb {

// What a press on the canvas does with the brush.
enum class Tool : std::uint8_t {
    Freehand,         // paints every cell the pointer passes over, press to release
    Line,             // the cells of a line from the press's cell to the release's
    Rectangle,        // the outline of the rectangle they span
    FilledRectangle,  // every cell of that rectangle
    Fill              // the region of cells like the pressed one around it
};

}  // namespace qlb
