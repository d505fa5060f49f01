#pragma once

#include "level_store.h"

namespace qlb {

// All 21 levels filled with bricks from a pattern that seed picks: two seeds give two stores
// whose files differ all along, so that a file mixed from both cannot pass for either.
LevelStore patternedLevels(unsigned seed);

}  // namespace qlb
