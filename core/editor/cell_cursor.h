#pragma once

#include <string>

#include "level_canvas.h"
#include "level_store.h"

namespace qlb {

// The cell the keyboard works on. It never leaves the grid, and it stands for a pointer position
// inside its cell, so that painting at it takes the same path as a mouse press there.
class CellCursor {
  public:
    Cell cell() const { return cell_; }

    // Moves by whole cells, stopping at the grid's edges.
    void move(int rows, int columns);
    void toRowStart() { cell_.column = 0; }
    void toRowEnd() { cell_.column = LevelStore::kColumns - 1; }

    // A pointer position whose cell is this one: where its bar starts.
    LevelCanvas::BarStart pointer() const { return LevelCanvas::cellBar(cell_.row, cell_.column); }

    // "row R, column C: Kind", counted from 1, for a listener who cannot see the outline.
    std::string describe(CellKind kind) const;

  private:
    Cell cell_{0, 0};
};

}  // namespace qlb
