#pragma once

#include <cstdint>
#include <span>

#include "level_store.h"

namespace qlb {

inline constexpr CellKind kEveryKind[] = {kEmpty, kSolid, kExplosive, kStrong};

// Levels 0 … levels − 1, the same on every run and machine for the same arguments, each cell a
// kind from `kinds` (list one more than once to make it likelier); two seeds give files that
// differ all along.
LevelStore seededLevels(std::uint32_t seed, int levels, std::span<const CellKind> kinds);

}  // namespace qlb
