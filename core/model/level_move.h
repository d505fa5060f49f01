#pragma once

#include <cstddef>

#include "level_change.h"
#include "level_set.h"

namespace qlb {

// A level taken to another place with its content, the levels between moving a place towards
// where it was. The level stays shown.
class LevelMove {
  public:
    LevelMove(int from, int to) : from_(from), to_(to) {}

    LevelChange apply(LevelSet& levels) const { return take(levels, from_, to_); }
    LevelChange revert(LevelSet& levels) const { return take(levels, to_, from_); }
    std::size_t heapBytes() const { return 0; }

  private:
    static LevelChange take(LevelSet& levels, int from, int to) {
        levels.move(from, to);
        return LevelChange::ofMove(from, to);
    }

    int from_;
    int to_;
};

}  // namespace qlb
