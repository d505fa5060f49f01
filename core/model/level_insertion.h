#pragma once

#include <cstddef>
#include <memory>

#include "level.h"
#include "level_change.h"
#include "level_set.h"

namespace qlb {

// A level put in with its content, the later ones moving up a place: New, an empty level
// inserted, a level duplicated or pasted as a new one.
class LevelInsertion {
  public:
    // Remembers what the slot beyond the last level holds, which the insertion overwrites and
    // its undo puts back, so that undoing gives back every slot as it was.
    LevelInsertion(const LevelSet& levels, int at, const Level& level);

    int place() const { return at_; }

    LevelChange apply(LevelSet& levels) const;
    // Shows the level before the one taken out again, or the first.
    LevelChange revert(LevelSet& levels) const;
    std::size_t heapBytes() const { return 2 * sizeof(Level); }

  private:
    int at_;
    // On the heap, so that the history's entries stay small.
    std::unique_ptr<const Level> level_;
    std::unique_ptr<const Level> displaced_;
};

}  // namespace qlb
