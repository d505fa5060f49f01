#pragma once

namespace qlb {

// Whether the program runs on a Wayland compositor. There the compositor alone places and
// activates windows, and refuses a program's request to do either with a warning.
bool onWayland();

}  // namespace qlb
