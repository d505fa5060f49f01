#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "active_tool.h"
#include "editor_view.h"
#include "level_document.h"
#include "pointer_path.h"
#include "shape_preview.h"

namespace qlb {

// The tools at work on the canvas: the tool in use, the brush and mirror painting they paint
// with, the level shown they paint on, the preview of a shape being dragged out and the
// pointer's way between its positions. Everything they paint goes into the document.
class CanvasTools {
  public:
    // Paints with brush on level, the editor's own, and calls painted once a tool has painted
    // cells as one edit and they are drawn.
    CanvasTools(EditorView& view, LevelDocument& document, const std::int16_t& level,
                const CellKind& brush, std::function<void()> painted);
    CanvasTools(const CanvasTools&) = delete;
    CanvasTools& operator=(const CanvasTools&) = delete;

    Tool kind() const { return tool_.kind(); }
    // Replaces the tool in use, dropping a shape being dragged out.
    void choose(Tool tool);
    bool dragging() const { return tool_.dragging(); }
    bool mirror() const { return mirror_; }
    void toggleMirror();
    // A shape being dragged out shows in the new brush's colour.
    void brushChanged();
    // The level shown was drawn afresh: a shape marked out on another level is gone with it.
    void levelShown();

    // The pointer's steps, in the cell under it: a press, and a move whose way from the last
    // position passes over cells (see PointerPath).
    void pressAt(double x, double y, std::optional<Cell> cell);
    void moveTo(double x, double y, std::optional<Cell> cell);
    // The press ended, in a cell of the canvas or outside it.
    void release(std::optional<Cell> cell) { tool_.release(context_, cell); }
    void key(Cell cell, ToolKey key) { tool_.key(context_, cell, key); }
    // Drops a shape being dragged out; while its press is held, the rest of the drag paints
    // nothing.
    void cancel(bool pressHeld) { tool_.cancel(context_, pressHeld); }

  private:
    void paintStrokeCell(Cell cell);
    void paintCells(const std::vector<Cell>& cells);
    void showPreview(const std::vector<Cell>& cells);
    Colour brushColour() const;

    EditorView& view_;
    LevelDocument& document_;
    ActiveTool tool_;
    ToolContext context_;
    ShapePreview preview_;
    PointerPath path_;
    const std::int16_t& level_;
    const CellKind& brush_;
    std::function<void()> painted_;
    bool mirror_ = false;
};

}  // namespace qlb
