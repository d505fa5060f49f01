#pragma once

#include <optional>
#include <string>

#include "canvas_tools.h"
#include "cell_block.h"
#include "editor_view.h"
#include "level_document.h"

namespace qlb {

// The operations on the level shown (0-based), each one edit of the document, refused as the
// document refuses, or nothing where there is nothing to work on. With cells selected, copy,
// cut, clear, the flips and the shifts act on them alone; with a block floating, on it, and
// they are no edits. The clipboard carries one level as the level file's own lines (see
// formatLevel), or a block of cells as rows of values (see formatBlock).
class LevelOperations {
  public:
    LevelOperations(EditorView& view, LevelDocument& document, CanvasTools& tools)
        : view_(view), document_(document), tools_(tools) {}

    OperationOutcome addLast();  // an empty level after the last, whichever is shown
    OperationOutcome remove(int shown);
    OperationOutcome duplicate(int shown);
    OperationOutcome insertEmpty(int shown);  // after it; the first when none is in use
    OperationOutcome move(int from, int to);
    void copy(int shown);
    // Copies the selected cells or the floating block, then empties the cells or drops the
    // block; nothing without either.
    OperationOutcome cut(int shown);
    // Empties the selected cells, or drops the floating block.
    OperationOutcome clear(int shown);
    // Selects every cell, dropping a floating block; no edit.
    OperationOutcome selectAll(int shown);
    // Places the floating block (see CellSelection::placeFloat).
    OperationOutcome place(int shown) { return tools_.selection().placeFloat(shown); }
    // A level's text on the clipboard over the level shown, or with no level in use as the
    // first; a block's text floats over the level shown (see CanvasTools::floatBlock). Text that
    // is neither is told, and changes nothing.
    OperationOutcome paste(int shown);
    // The clipboard's level right after the level shown.
    OperationOutcome pasteAsNew(int shown);
    OperationOutcome flipLeftRight(int shown);
    OperationOutcome flipTopBottom(int shown);
    // Of the level, what leaves one side comes back on the other; selected cells or a floating
    // block stop at the level's edge.
    OperationOutcome shift(int shown, int rows, int columns);

  private:
    bool hasLevel() const { return document_.count() > 0; }
    OperationOutcome insertAfter(int shown, const Level& level);
    // The clipboard's text; none, told, when it holds none.
    std::optional<std::string> clipboardText();
    // The level text holds; none, with the reason told, when it is no level.
    std::optional<Level> levelOf(const std::string& text);
    void floatPasted(const std::string& text);
    void copyBlock(const CellBlock& block, Cell from);
    // A transform of the selected cells, or else of the whole level shown.
    OperationOutcome transform(int shown, Level (*ofCells)(const Level&, CellRect),
                               Level (*ofLevel)(const Level&));

    EditorView& view_;
    LevelDocument& document_;
    CanvasTools& tools_;
};

}  // namespace qlb
