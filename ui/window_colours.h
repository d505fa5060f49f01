#pragma once

#include "canvas_background.h"
#include "colour.h"

// The window's own colours for the roles the desktop would otherwise fill in, the same on every
// desktop: on a light desktop's face the white, yellow and cyan bricks were barely visible, and
// on a dark one the brush caption vanished on the white and yellow brushes. Contrast ratios
// (WCAG 2): white 4.0, yellow 3.7 and cyan 3.2 on the face; the text 5.2 on the face and 16 or
// more on each brush colour and on the window background.
namespace qlb::WindowColours {

// The window's and the canvas's background, and the colour of Empty cells.
inline constexpr Colour kButtonFace = kCanvasBackground;
// The brush indicator's background before a brush is chosen.
inline constexpr Colour kWindowBackground{0xE6, 0xE6, 0xE6};
// The labels' text and the canvas's frame.
inline constexpr Colour kWindowText{0x00, 0x00, 0x00};
// The outline round selected cells: no kind's colour, and 3.8 against the face.
inline constexpr Colour kSelection{0x00, 0x00, 0x8B};

}  // namespace qlb::WindowColours
