/*
 * Maps the place a level held before a change to its place after it.
 */
#include "level_change.h"

namespace qlb {

std::optional<int> LevelChange::whereNow(int level) const {
    if (extent == Extent::Cells) {
        return level;
    }
    if (!movedFrom && !movedTo) {
        // With no move recorded, a level within first … last counts as gone, and one outside keeps
        // its place.
        return level < first || level > last ? std::optional<int>(level) : std::nullopt;
    }
    // Moving 2 to 5: level 2 goes to 5, level 4 drops to 3, level 6 drops to 5 and then rises back
    // to 6, and level 1 stays.
    int now = level;
    if (movedFrom) {
        if (level == *movedFrom) {
            return movedTo;
        }
        if (level > *movedFrom) {
            --now;  // closing the gap
        }
    }
    if (movedTo && now >= *movedTo) {
        ++now;  // making room
    }
    return now;
}

}  // namespace qlb
