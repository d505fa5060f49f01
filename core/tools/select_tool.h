#pragma once

#include <optional>
#include <span>

#include "tool_context.h"

namespace qlb {

// Selects cells and moves blocks of them, painting nothing. A drag marks the rectangle from the
// press's cell to the release's, a click one cell; a drag that starts inside the selection moves
// its cells (see SelectionHooks::lift) and places them at the release as one edit; a drag that
// starts on a floating block moves it, and a press beside it places it. From the keyboard, Space
// marks the first corner, the cursor takes the other along, and Space again ends it.
class SelectTool {
  public:
    void press(const ToolContext& context, Cell cell);
    void move(const ToolContext& context, Cell cell);
    void passOver(const ToolContext&, std::span<const Cell>) const {}
    // Released outside the canvas, a selection keeps its last cell inside, and a move of
    // selected cells puts nothing anywhere.
    void release(const ToolContext& context, std::optional<Cell> cell);
    void key(const ToolContext& context, Cell cell, ToolKey key);
    // Drops a selection being marked out or cells being moved, changing nothing; a floating
    // block being dragged stays where it is. While the press is held, the rest of its drag does
    // nothing.
    void cancel(const ToolContext& context, bool pressHeld);

    bool dragging() const { return gesture_ != Gesture::None && gesture_ != Gesture::Ignored; }

  private:
    enum class Gesture { None, Marking, MovingCells, MovingFloat, Ignored };

    void startMarking(const ToolContext& context, Cell cell);
    // Where the dragged block's top-left goes with the pointer at cell.
    Cell blockAt(Cell cell) const { return {cell.row - grip_.row, cell.column - grip_.column}; }

    Gesture gesture_ = Gesture::None;
    Cell anchor_{};  // marking: the first corner
    Cell grip_{};    // moving: where in the block the press took hold of it
};

}  // namespace qlb
