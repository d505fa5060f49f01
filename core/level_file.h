#pragma once

#include <cstdint>
#include <string_view>

#include "level_store.h"
#include "level_text.h"

namespace qlb {

// The one level file, found in the current working directory.
inline constexpr std::string_view kLevelFileName = "levels.qdl";

// Reads the level file into store (see parseLevels). Fails with LoadError naming the file, and
// the line or the system's reason.
void loadLevels(LevelStore& store, LevelCountHandler onCount, LevelCellHandler onCell);

// Rewrites the level file with count levels of store, all or nothing. Fails with SaveError.
void saveLevels(const LevelStore& store, std::int16_t count);

}  // namespace qlb
