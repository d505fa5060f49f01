#pragma once

#include <cstdint>
#include <string>

#include "level_store.h"

namespace qlb {

// Saves count levels of store into the level file and gives the SaveError's message, or
// "(saved)" when the save went through without one.
std::string saveError(const LevelStore& store, std::int16_t count);

}  // namespace qlb
