/*
 * Inserts one level as an undoable edit, keeping copies of the inserted level and of the slot
 * beyond the last, so revert restores every slot.
 */
#include "level_insertion.h"

#include <algorithm>

namespace qlb {

LevelInsertion::LevelInsertion(const LevelSet& levels, int at, const Level& level)
    : at_(at),
      level_(std::make_unique<const Level>(level)),
      displaced_(std::make_unique<const Level>(levels.beyondLast())) {}

LevelChange LevelInsertion::apply(LevelSet& levels) const {
    levels.insert(at_, *level_);
    // After insertion, count − 1 is the last slot that moved.
    return LevelChange::ofInsertion(at_, levels.count() - 1, at_);
}

LevelChange LevelInsertion::revert(LevelSet& levels) const {
    levels.takeBackInsertion(at_, *displaced_);
    return LevelChange::ofRemoval(at_, levels.count(), std::max(at_ - 1, 0));
}

}  // namespace qlb
