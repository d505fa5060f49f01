#pragma once

#include <cstdint>
#include <span>

#include "level_store.h"

namespace qlb {

inline constexpr CellKind kEveryKind[] = {kEmpty, kSolid, kExplosive, kStrong};

// Levels 0 … levels − 1 filled cell by cell in file order with kinds picked from `kinds` by a
// sequence that seed starts, so that the same arguments give the same levels on every run and
// machine; a kind listed more than once comes up that much more often. Two seeds give stores
// whose files differ all along. Slots from `levels` on stay Empty.
LevelStore seededLevels(std::uint32_t seed, int levels, std::span<const CellKind> kinds);

}  // namespace qlb
