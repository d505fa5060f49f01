/*
 * Connects the active tool to the document, view and selection through a ToolContext of callbacks
 * built in the constructor. The context gives the level shown, stroke painting, the end of a
 * stroke, painting of a finished shape, previews and the selection hooks. Pointer positions go
 * through PointerPath, which yields the cells passed between positions, before reaching the tool.
 * level_ and brush_ refer to the editor's own values, so each call reads the level and brush the
 * editor holds at that moment.
 */
#include "canvas_tools.h"

#include <utility>

#include "level_canvas.h"
#include "level_transforms.h"
#include "mirror_cells.h"

namespace qlb {

// The callbacks capture this and use level_, selection_ and others initialised after context_, so
// none may run during construction; copying is deleted for the same captured pointer.
CanvasTools::CanvasTools(EditorView& view, LevelDocument& document, const std::int16_t& level,
                         const CellKind& brush, std::function<void()> painted)
    : view_(view),
      document_(document),
      context_{[this] { return document_.levels().level(level_); },
               [this](Cell cell) { paintStrokeCell(cell); },
               [this] { document_.endStroke(); },
               [this](const std::vector<Cell>& cells) { paintCells(cells); },
               [this](const std::vector<Cell>& cells) { showPreview(cells); },
               selectionHooks()},
      preview_(view),
      selection_(view, document),
      level_(level),
      brush_(brush),
      painted_(std::move(painted)) {}

// lift reads ctrlAtPress_, so it uses the Ctrl state of the press that began the drag.
SelectionHooks CanvasTools::selectionHooks() {
    return {[this] { return selection_.selected(); },
            [this](std::optional<CellRect> cells) { selection_.select(cells); },
            [this] {
                const FloatingBlock* const floating = selection_.floating();
                return floating ? std::optional(floating->rect()) : std::nullopt;
            },
            [this] { selection_.lift(level_, ctrlAtPress_); },
            [this](Cell at) { selection_.moveFloat(level_, at); },
            [this] { selection_.placeFloat(level_); },
            [this] { selection_.dropFloat(level_); }};
}

void CanvasTools::choose(Tool tool) {
    // The old tool's drag is cancelled before the kind changes.
    drop();
    tool_.choose(tool);
}

void CanvasTools::drop() {
    tool_.cancel(context_, false);
    selection_.dropFloat(level_);
}

void CanvasTools::escape(bool pressHeld) {
    // Escape takes back one thing in this order: a drag in progress, then a floating block, then
    // the selection.
    if (tool_.dragging()) {
        tool_.cancel(context_, pressHeld);
    } else if (selection_.floating()) {
        selection_.dropFloat(level_);
    } else {
        selection_.select(std::nullopt);
    }
}

void CanvasTools::floatBlock(CellBlock block, std::optional<Cell> origin) {
    drop();
    document_.endStroke();  // a stroke held on belongs to the tool it was made with
    tool_.choose(Tool::Select);
    const Cell at = origin ? *origin : pointer_.value_or(Cell{0, 0});
    selection_.floatBlock(level_, FloatingBlock(std::move(block), at));
}

void CanvasTools::toggleMirror() {
    mirror_ = !mirror_;
    if (dragging()) {
        preview_.showAgain(document_.store(), level_, mirror_, brushColour(), false);
    }
}

void CanvasTools::brushChanged() {
    if (dragging()) {
        preview_.showAgain(document_.store(), level_, mirror_, brushColour(), true);
    }
}

void CanvasTools::levelShown() {
    // Choosing the same kind again resets the tool's state for the new level.
    tool_.choose(tool_.kind());
    preview_.forget();
    selection_.forget();
}

void CanvasTools::pressAt(double x, double y, std::optional<Cell> cell, bool ctrl) {
    // The position is recorded even outside every cell, so the next move's way starts here.
    path_.pressAt(x, y);
    ctrlAtPress_ = ctrl;
    if (cell) {
        tool_.press(context_, *cell);
    }
}

void CanvasTools::moveTo(double x, double y, std::optional<Cell> cell) {
    const std::vector<Cell> between = path_.moveTo(x, y);
    // With no levels there are no cells to pass over, but the move still reaches the tool.
    if (document_.count() > 0) {
        tool_.passOver(context_, between);
    }
    if (cell) {
        tool_.move(context_, *cell);
    }
}

Colour CanvasTools::brushColour() const {
    return *LevelCanvas::kindColour(view_, brush_);
}

void CanvasTools::paintStrokeCell(Cell cell) {
    // With no colour for the brush nothing is drawn, but the cell still goes into the document.
    const auto colour = LevelCanvas::kindColour(view_, brush_);
    const auto paint = [&](Cell painted) {
        if (colour) {
            const LevelCanvas::BarStart bar = LevelCanvas::cellBar(painted.row, painted.column);
            LevelCanvas::drawCellBar(view_, bar.x0, bar.y, *colour);
        }
        document_.paint(level_, painted, brush_);
    };
    paint(cell);
    const Cell image{cell.row, mirroredColumn(cell.column)};
    // A column that mirrors onto itself is painted once.
    if (mirror_ && image != cell) {
        paint(image);
    }
}

void CanvasTools::paintCells(const std::vector<Cell>& cells) {
    // Nothing is painted and painted_ is not called.
    if (document_.count() == 0) {
        preview_.takeBack(document_.store(), level_);  // the level went meanwhile
        return;
    }
    // With mirror on, the mirror images join the cells, so the preview settles over the same cells
    // that were painted.
    const std::vector<Cell> painted = mirror_ ? withMirrorImages(cells) : cells;
    document_.paintCells(level_, painted, brush_);
    // This runs after the paint, so the preview compares against a store that already holds the
    // new cells.
    preview_.settle(document_.store(), level_, painted);
    painted_();
}

void CanvasTools::showPreview(const std::vector<Cell>& cells) {
    preview_.show(document_.store(), level_, cells, mirror_, brushColour());
}

}  // namespace qlb
