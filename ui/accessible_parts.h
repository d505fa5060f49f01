#pragma once

namespace qlb::AccessibleParts {

// How the window's parts present themselves to assistive technology where the toolkit's own
// guess falls short: the window as a window (a frame) with its title, the surface as a canvas,
// and the brush indicator as a named label whose value is the brush's name. Installing it more
// than once changes nothing.
void install();

}  // namespace qlb::AccessibleParts
