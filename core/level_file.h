#pragma once

#include <cstdint>
#include <string_view>

#include "file_identity.h"
#include "level_store.h"
#include "level_text.h"

namespace qlb {

// The one level file, found in the current working directory.
inline constexpr std::string_view kLevelFileName = "levels.qdl";

// Reads the level file into store (see parseLevels), no further than its last level, and returns
// which file it read. Anything but a regular file is refused unread. Fails with LoadError naming
// the file, and the line or the reason.
FileIdentity loadLevels(LevelStore& store, LevelCountHandler onCount, LevelCellHandler onCell);

// Rewrites the level file with count levels of store, all or nothing (see replaceFileContents),
// and returns the file now there. Fails with SaveError.
FileIdentity saveLevels(const LevelStore& store, std::int16_t count);

}  // namespace qlb
