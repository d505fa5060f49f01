#include "bench_levels.h"

#include "seeded_levels.h"

namespace qlb {

LevelStore fullStore() {
    // Empty listed three times: half of the cells.
    constexpr CellKind kHalfBricks[] = {kEmpty, kEmpty, kEmpty, kSolid, kExplosive, kStrong};
    return seededLevels(12345, LevelStore::kLevelSlots, kHalfBricks);
}

}  // namespace qlb
