#pragma once

#include <cstddef>
#include <memory>

#include "level.h"
#include "level_change.h"
#include "level_set.h"

namespace qlb {

// A level taken out with its content, the later ones moving down a place: Delete.
class LevelRemoval {
  public:
    LevelRemoval(const LevelSet& levels, int at);

    // Shows the level before the removed one, or the new first level when the first goes.
    LevelChange apply(LevelSet& levels) const;
    // Putting the level back also gives the slot beyond the last what it held: the removal left
    // a second copy of the last level there, which is what the insertion writes.
    LevelChange revert(LevelSet& levels) const;
    std::size_t heapBytes() const { return sizeof(Level); }

  private:
    int at_;
    std::unique_ptr<const Level> removed_;
};

}  // namespace qlb
