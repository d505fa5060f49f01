#pragma once

#include <cstddef>
#include <variant>

#include "cells_edit.h"
#include "level_change.h"
#include "level_insertion.h"
#include "level_move.h"
#include "level_removal.h"
#include "level_set.h"

namespace qlb {

// One edit that undo takes back and redo does again: each kind knows how to do and undo itself.
using Edit = std::variant<CellsEdit, LevelInsertion, LevelRemoval, LevelMove>;

inline LevelChange applyEdit(const Edit& edit, LevelSet& levels) {
    return std::visit([&](const auto& kind) { return kind.apply(levels); }, edit);
}

inline LevelChange revertEdit(const Edit& edit, LevelSet& levels) {
    return std::visit([&](const auto& kind) { return kind.revert(levels); }, edit);
}

// What the edit takes in memory, for the history's budget.
inline std::size_t editBytes(const Edit& edit) {
    return sizeof(Edit) + std::visit([](const auto& kind) { return kind.heapBytes(); }, edit);
}

}  // namespace qlb
