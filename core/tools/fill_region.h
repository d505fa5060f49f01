#pragma once

#include <vector>

#include "cell.h"
#include "level.h"

namespace qlb {

// The cells reachable from `start` by steps up, down, left and right through cells holding the
// start's value, whatever that value is, the start included: each once, in no set order. Cells
// that touch only at a corner are not reached through each other. A start outside the level
// throws std::out_of_range.
std::vector<Cell> fillRegion(const Level& level, Cell start);

}  // namespace qlb
