#pragma once

#include <cstdint>
#include <span>

#include "cell_change.h"

namespace qlb {

enum class EditKind : std::uint8_t { Stroke, New, Delete };

// One recorded edit, as the history hands it back to be undone or redone: the level it changed
// (the one New added or Delete removed) and its cells, valid until the history next changes.
struct EditStep {
    EditKind kind;
    int level;
    std::span<const CellChange> cells;
};

}  // namespace qlb
