#include "command_levels.h"

#include <algorithm>
#include <cstdint>

#include "diagnostic.h"
#include "level_file.h"

namespace qlb {

std::optional<int> readLevelsFor(const std::filesystem::path& file, LevelStore& store,
                                 CommandResult& result) {
    std::int16_t count = 0;
    try {
        loadLevels(
            file, store, [&](std::int16_t declared) { count = declared; }, [](int, int, int) {});
    } catch (const LoadError& error) {
        result.errors += Diagnostic::of(error).text(file) + "\n";
        result.status = CommandResult::kFailure;
        return std::nullopt;
    }
    // A negative count is read as no level, as the editor reads it.
    return std::max<int>(count, 0);
}

}  // namespace qlb
