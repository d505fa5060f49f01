#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "active_tool.h"
#include "cell_block.h"
#include "cell_selection.h"
#include "editor_view.h"
#include "level_document.h"
#include "pointer_path.h"
#include "shape_preview.h"

namespace qlb {

// The tools at work on the canvas: the tool in use, the brush and mirror painting they paint
// with, the level shown they paint on, the preview of a shape being dragged out, the pointer's
// way between its positions and the cell it is over, and the selection. Everything they paint
// goes into the document.
class CanvasTools {
  public:
    // Paints with brush on level, the editor's own, and calls painted once a tool has painted
    // cells as one edit and they are drawn.
    CanvasTools(EditorView& view, LevelDocument& document, const std::int16_t& level,
                const CellKind& brush, std::function<void()> painted);
    CanvasTools(const CanvasTools&) = delete;
    CanvasTools& operator=(const CanvasTools&) = delete;

    Tool kind() const { return tool_.kind(); }
    // Replaces the tool in use, dropping a shape being dragged out and a floating block.
    void choose(Tool tool);
    CellSelection& selection() { return selection_; }
    const CellSelection& selection() const { return selection_; }
    bool dragging() const { return tool_.dragging(); }
    bool mirror() const { return mirror_; }
    void toggleMirror();
    // A shape being dragged out shows in the new brush's colour.
    void brushChanged();
    // The level shown was drawn afresh: a shape marked out on another level is gone with it, and
    // so are the selection and a floating block.
    void levelShown();
    // The pointer is over the cell, or over no cell of the canvas.
    void pointerOver(std::optional<Cell> cell) { pointer_ = cell; }
    // Floats block over the level shown with the Select tool in use: its top-left at origin, or
    // else at the cell under the pointer, or else at the level's top-left.
    void floatBlock(CellBlock block, std::optional<Cell> origin);

    // The pointer's steps, in the cell under it: a press, with Ctrl held or not, and a move
    // whose way from the last position passes over cells (see PointerPath).
    void pressAt(double x, double y, std::optional<Cell> cell, bool ctrl);
    void moveTo(double x, double y, std::optional<Cell> cell);
    // The press ended, in a cell of the canvas or outside it.
    void release(std::optional<Cell> cell) { tool_.release(context_, cell); }
    void key(Cell cell, ToolKey key) { tool_.key(context_, cell, key); }
    // Drops a shape being dragged out; while its press is held, the rest of the drag paints
    // nothing.
    void cancel(bool pressHeld) { tool_.cancel(context_, pressHeld); }
    // The levels are about to change otherwise than by the tools: a shape marked out and a
    // floating block go, painting and placing nothing.
    void drop();
    // Escape: drops what is being dragged or marked out; with nothing such, a floating block,
    // or else the selection.
    void escape(bool pressHeld);

  private:
    void paintStrokeCell(Cell cell);
    void paintCells(const std::vector<Cell>& cells);
    void showPreview(const std::vector<Cell>& cells);
    Colour brushColour() const;
    SelectionHooks selectionHooks();

    EditorView& view_;
    LevelDocument& document_;
    ActiveTool tool_;
    ToolContext context_;
    ShapePreview preview_;
    PointerPath path_;
    CellSelection selection_;
    std::optional<Cell> pointer_;
    const std::int16_t& level_;
    const CellKind& brush_;
    std::function<void()> painted_;
    bool mirror_ = false;
    bool ctrlAtPress_ = false;
};

}  // namespace qlb
