#pragma once

#include <cstdint>
#include <string>

#include "level_store.h"

namespace qlb {

// Levels 0 … count − 1 as text a person reads, so that a diff of two level files shows which
// cells of which level changed: for each a line "Level N", counted from 1, then its 40 rows of
// 31 characters, '.' Empty, '#' Solid, '*' Explosive, '+' Strong and '?' any other value, each
// line ending in LF.
std::string gridText(const LevelStore& store, std::int16_t count);

}  // namespace qlb
