#pragma once

namespace qlb {

// One cell of a level's used area, by its row (0 … 39, top to bottom) and column (0 … 30, left
// to right).
struct Cell {
    int row;
    int column;
    friend bool operator==(const Cell&, const Cell&) = default;
};

}  // namespace qlb
