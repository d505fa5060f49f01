#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "file_identity.h"
#include "level_store.h"
#include "level_text.h"

namespace qlb {

// The level file's name when none is given, and in a folder given for one; a relative name is
// found in the current working directory.
inline constexpr std::string_view kLevelFileName = "levels.qdl";

// How messages name a level file: by its own name, without its folder.
std::string displayName(const std::filesystem::path& file);

// Reads the level file at file into store (see parseLevels), no further than its last level, and
// returns which file it read. Anything but a regular file is refused unread. Fails with LoadError
// naming the file, and the line or the reason.
FileIdentity loadLevels(const std::filesystem::path& file, LevelStore& store,
                        LevelCountHandler onCount, LevelCellHandler onCell);
// The same, then handing what follows the last level to onRest, a piece at a time as it reads on.
FileIdentity loadLevels(const std::filesystem::path& file, LevelStore& store,
                        LevelCountHandler onCount, LevelCellHandler onCell, LevelTextRest onRest);
// The same for levels.qdl in the working folder.
FileIdentity loadLevels(LevelStore& store, LevelCountHandler onCount, LevelCellHandler onCell);

// Rewrites the level file at file with count levels of store, all or nothing (see
// replaceFileContents), and returns the file now there. Fails with SaveError.
FileIdentity saveLevels(const std::filesystem::path& file, const LevelStore& store,
                        std::int16_t count);
// The same for levels.qdl in the working folder.
FileIdentity saveLevels(const LevelStore& store, std::int16_t count);

}  // namespace qlb
