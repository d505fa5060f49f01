#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "cell.h"
#include "cell_rect.h"
#include "level.h"

namespace qlb {

// What the Select tool works on: the selected cells and the block floating over the level, which
// the editor keeps and shows whichever tool is in use. At most one of them is there at a time.
struct SelectionHooks {
    std::function<std::optional<CellRect>()> selected;
    std::function<void(std::optional<CellRect>)> select;
    // Where the floating block lies; none when none floats.
    std::function<std::optional<CellRect>()> floating;
    // The selected cells float, lifted out of the level: moved, or copied while the press that
    // lifts them holds Ctrl.
    std::function<void()> lift;
    // The floating block's top-left to the cell, or as near as keeps it inside the level.
    std::function<void(Cell)> moveFloat;
    // Places the floating block as one edit and selects where it lies.
    std::function<void()> placeFloat;
    // Drops it, changing nothing: a lifted block's cells are selected again.
    std::function<void()> dropFloat;
};

// What a tool works on, in cells: the level shown, and how the editor paints and shows what a
// tool would paint, the brush's kind and mirror painting included. Made once by the editor, for
// every tool.
struct ToolContext {
    std::function<Level()> shownLevel;
    // Paints one cell of the stroke going on, or of a new one.
    std::function<void(Cell)> strokeCell;
    std::function<void()> endStroke;
    // Paints cells as one edit.
    std::function<void(const std::vector<Cell>&)> paint;
    // Shows what the tool would paint now, in place of what it showed before; nothing for none.
    std::function<void(const std::vector<Cell>&)> preview;
    SelectionHooks selection;
};

// The keys a tool hears at the keyboard's cell.
enum class ToolKey {
    Space,  // marks, paints or fills at the cell
    Arrow   // the cell moved there
};

}  // namespace qlb
