/*
 * Removes one level as an undoable edit, copying it at construction so revert can insert it back
 * at the same place.
 */
#include "level_removal.h"

#include <algorithm>

namespace qlb {

LevelRemoval::LevelRemoval(const LevelSet& levels, int at)
    : at_(at), removed_(std::make_unique<const Level>(levels.level(at))) {}

LevelChange LevelRemoval::apply(LevelSet& levels) const {
    levels.remove(at_);
    return LevelChange::ofRemoval(at_, levels.count(), std::max(at_ - 1, 0));
}

LevelChange LevelRemoval::revert(LevelSet& levels) const {
    levels.insert(at_, *removed_);
    return LevelChange::ofInsertion(at_, levels.count() - 1, at_);
}

}  // namespace qlb
