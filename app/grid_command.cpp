/*
 * Reads the file as the editor does and, only if it loads, prints its levels in use as grid text;
 * otherwise result already holds the error.
 */
#include "grid_command.h"

#include "command_levels.h"
#include "grid_text.h"

namespace qlb {

CommandResult runGrid(const GridRequest& request) {
    CommandResult result;
    LevelStore store;
    if (const std::optional<int> count = readLevelsFor(request.levelFile, store, result)) {
        result.output = gridText(store, static_cast<std::int16_t>(*count));
    }
    return result;
}

}  // namespace qlb
