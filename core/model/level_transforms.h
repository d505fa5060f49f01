#pragma once

#include "level.h"

namespace qlb {

// The column a cell's mirror image lies in: the level is symmetric about its middle column, 15.
constexpr int mirroredColumn(int column) {
    return Level::kColumns - 1 - column;
}

// The level mirrored about its middle column: column c becomes column 30 − c.
Level flippedLeftRight(const Level& level);
// The level upside down: row r becomes row 39 − r.
Level flippedTopBottom(const Level& level);
// The level moved `rows` down and `columns` right, negative amounts up and left; what leaves
// one side comes back on the other. Any amount is taken modulo the level's 40 rows or 31
// columns, so shifting by those sizes gives the same level.
Level shifted(const Level& level, int rows, int columns);

}  // namespace qlb
