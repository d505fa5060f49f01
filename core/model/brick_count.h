#pragma once

#include <string>

#include "level_store.h"

namespace qlb {

// How many bricks of each kind a level holds.
struct BrickCount {
    int solid = 0;
    int explosive = 0;
    int strong = 0;

    static BrickCount of(const LevelStore& store, int level);
    // "120 Solid, 14 Explosive, 30 Strong"
    std::string text() const;
};

}  // namespace qlb
