#pragma once

#include <cstdint>

#include "level_store.h"

namespace qlb {

// One cell of a level that an edit changed. For a stroke, its value before and after the stroke;
// for New and Delete, the value the level held there before it was emptied or removed, after
// being Empty.
struct CellChange {
    std::uint8_t row;
    std::uint8_t column;
    CellKind before;
    CellKind after;

    friend bool operator==(const CellChange&, const CellChange&) = default;
};

}  // namespace qlb
