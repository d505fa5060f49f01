#pragma once

namespace qlb {

// Whether the program runs on a Wayland compositor, which alone places and activates windows.
bool onWayland();

}  // namespace qlb
