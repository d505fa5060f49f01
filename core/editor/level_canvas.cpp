/*
 * Draws cells as horizontal bars of kPointsPerBar points plotted through the view, starting where
 * cellBar puts them and coloured through KindColours. A kind with no colour is skipped, except in
 * drawCellAs, which paints the background in its place. pointerCell, cellInside and withinOneCell
 * map window positions to rows and columns by flooring the offset from kCellAreaOrigin over the
 * row and column pitches. cellOutline and blockOutline give pixel rectangles that take in the
 * pen's spread round the bars.
 */
#include "level_canvas.h"

#include <array>
#include <cmath>

#include "kind_colours.h"

namespace qlb::LevelCanvas {

std::optional<Colour> kindColour(const EditorView& view, CellKind kind) {
    // Only Empty needs the background, which costs the window a palette look-up.
    const KindColours colours(kind == kEmpty ? view.backgroundColour() : Colour{});
    if (!colours.has(kind)) {
        return std::nullopt;
    }
    return colours[kind];
}

void drawCellBar(EditorView& view, double x0, double y, Colour colour) {
    for (int i = 0; i < kPointsPerBar; ++i) {
        view.plotPoint(x0 + i, y, colour);
    }
}

void drawCell(EditorView& view, const LevelStore& store, int level, int row, int column) {
    // A kind with no colour leaves what was drawn there before.
    if (const auto colour = kindColour(view, store.get(level, row, column))) {
        const BarStart bar = cellBar(row, column);
        drawCellBar(view, bar.x0, bar.y, *colour);
    }
}

void drawLevel(EditorView& view, const LevelStore& store, int level) {
    // Asked once a redraw rather than once a cell: the background is a call to the view.
    const KindColours colours(view.backgroundColour());
    for (int row = 0; row < LevelStore::kRows; ++row) {
        for (int column = 0; column < LevelStore::kColumns; ++column) {
            const CellKind kind = store.get(level, row, column);
            if (colours.has(kind)) {
                const BarStart bar = cellBar(row, column);
                drawCellBar(view, bar.x0, bar.y, colours[kind]);
            }
        }
    }
}

void drawCellAs(EditorView& view, Cell cell, CellKind kind) {
    const auto colour = kindColour(view, kind);
    const BarStart bar = cellBar(cell.row, cell.column);
    // Falling back to the background erases the bar for a kind with no colour.
    drawCellBar(view, bar.x0, bar.y, colour ? *colour : view.backgroundColour());
}

void drawStoredCell(EditorView& view, const LevelStore& store, int level, Cell cell) {
    drawCellAs(view, cell, store.get(level, cell.row, cell.column));
}

void drawNoLevel(EditorView& view) {
    const Colour background = view.backgroundColour();
    for (int row = 0; row < LevelStore::kRows; ++row) {
        for (int column = 0; column < LevelStore::kColumns; ++column) {
            const BarStart bar = cellBar(row, column);
            drawCellBar(view, bar.x0, bar.y, background);
        }
    }
}

Cell pointerCell(double x, double y) {
    // floor rather than truncation: an offset of -0.5 pitch gives -1, a cell off the canvas, and
    // not 0.
    return {static_cast<int>(std::floor((y - kCellAreaOrigin) / kRowPitch)),
            static_cast<int>(std::floor((x - kCellAreaOrigin) / kColumnPitch))};
}

std::optional<Cell> cellInside(double x, double y) {
    // A point exactly on the bounds counts as outside.
    if (!kPaintingBounds.containsStrictly(x, y)) {
        return std::nullopt;
    }
    return pointerCell(x, y);
}

BarStart pointerBar(double x, double y) {
    const Cell cell = pointerCell(x, y);
    return cellBar(cell.row, cell.column);
}

BarStart cellBar(int row, int column) {
    return {kOrigin + kColumnPitch * column, kOrigin + kRowPitch * row};
}

bool withinOneCell(double x0, double y0, double x1, double y1) {
    // In floating point, so that a far-off position cannot overflow an int.
    const double rows = std::floor((y1 - kCellAreaOrigin) / kRowPitch) -
                        std::floor((y0 - kCellAreaOrigin) / kRowPitch);
    const double columns = std::floor((x1 - kCellAreaOrigin) / kColumnPitch) -
                           std::floor((x0 - kCellAreaOrigin) / kColumnPitch);
    // The two positions are within one cell when they lie in the same or neighbouring cells,
    // diagonals included: row and column steps of 1 and -1 pass, and a step of 2 does not.
    return std::fabs(rows) <= 1 && std::fabs(columns) <= 1;
}

PixelRect cellOutline(int row, int column) {
    const BarStart bar = cellBar(row, column);
    // Starts kPenReach + 1 to the left of and above the first point, since each point spreads
    // round its position by the pen's reach.
    const int left = static_cast<int>(bar.x0) - kPenReach - 1;
    const int top = static_cast<int>(bar.y) - kPenReach - 1;
    return {left, top, left + kPointsPerBar + kPenWidth + 1, top + kPenWidth + 2};
}

PixelRect blockOutline(CellRect cells) {
    const Cell last = cells.bottomRight();
    const PixelRect first = cellOutline(cells.top, cells.left);
    const PixelRect end = cellOutline(last.row, last.column);
    // From the first cell's top-left to the last cell's bottom-right, so that one rectangle takes
    // in every bar of the block.
    return {first.left, first.top, end.right, end.bottom};
}

}  // namespace qlb::LevelCanvas
