#pragma once

#include <functional>
#include <vector>

#include "cell.h"
#include "level.h"

namespace qlb {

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
};

// The keys a tool hears at the keyboard's cell.
enum class ToolKey {
    Space,  // marks, paints or fills at the cell
    Arrow   // the cell moved there
};

}  // namespace qlb
