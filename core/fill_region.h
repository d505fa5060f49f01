#pragma once

#include <vector>

#include "level.h"
#include "level_canvas.h"

namespace qlb {

// The cells reachable from `start` by steps up, down, left and right through cells holding the
// start's value, whatever that value is, the start included: each once, in no set order. Cells
// that touch only at a corner are not reached through each other. A start outside the level
// throws std::out_of_range.
std::vector<LevelCanvas::Cell> fillRegion(const Level& level, LevelCanvas::Cell start);

}  // namespace qlb
