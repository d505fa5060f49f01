#pragma once

#include "colour.h"

namespace qlb {

// The canvas's background, and so the colour of Empty cells, in the window and in the pictures
// drawn without one: a grey of the editor's own, the same on every desktop, against which the
// white, yellow and cyan bricks stand out. The window's face around the canvas shares it.
inline constexpr Colour kCanvasBackground{0x76, 0x80, 0x8C};

}  // namespace qlb
