#pragma once

#include <span>
#include <vector>

#include "cell.h"

namespace qlb {

// The cells and their mirror images about the middle column, each cell once: what a tool
// paints while mirror painting is on. A cell on the axis is its own image.
std::vector<Cell> withMirrorImages(std::span<const Cell> cells);

}  // namespace qlb
