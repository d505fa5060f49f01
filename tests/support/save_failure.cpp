/*
 * Runs saveLevels and gives the thrown SaveError's message, or "(saved)" when none is thrown; any
 * other exception passes through.
 */
#include "save_failure.h"

#include "level_file.h"
#include "save_error.h"

namespace qlb {

std::string saveError(const LevelStore& store, std::int16_t count) {
    try {
        saveLevels(store, count);
    } catch (const SaveError& error) {
        return error.what();
    }
    return "(saved)";
}

}  // namespace qlb
