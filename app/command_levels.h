#pragma once

#include <filesystem>
#include <optional>

#include "command_result.h"
#include "level_store.h"

namespace qlb {

// Reads file into store exactly as the editor does, and gives how many levels are in use; or,
// when the editor would refuse the file, nothing, result then saying why as --check does and
// ending with a failure.
std::optional<int> readLevelsFor(const std::filesystem::path& file, LevelStore& store,
                                 CommandResult& result);

}  // namespace qlb
