#pragma once

#include "level_store.h"

namespace qlb {

// A full store of 21 levels, about half of every level's cells bricks of the three kinds, the
// same in every run so that runs compare.
LevelStore fullStore();

}  // namespace qlb
