#pragma once

#include <optional>

#include "cell.h"
#include "cell_rect.h"
#include "colour.h"
#include "editor_view.h"
#include "level_store.h"

namespace qlb {

// Where and in which colour the cells of a level appear on the view, and which cell a pointer
// position stands for. Every number of the canvas's geometry lives here.
namespace LevelCanvas {

// Cell (row R, column C) is a bar of kPointsPerBar points from (kOrigin + kColumnPitch·C,
// kOrigin + kRowPitch·R), one pixel apart.
inline constexpr double kOrigin = 10;
inline constexpr double kColumnPitch = 10;
inline constexpr double kRowPitch = 5;
inline constexpr int kPointsPerBar = 6;

// The areas that record a cell start here, one pixel before the bars: a stroke at (x, y) records
// row ⌊(y − kCellAreaOrigin) / kRowPitch⌋, column ⌊(x − kCellAreaOrigin) / kColumnPitch⌋.
inline constexpr double kCellAreaOrigin = 9;

// A rectangle by its edges in pixel coordinates; as pixels, x left … right − 1, y top … bottom − 1.
struct PixelRect {
    int left;
    int top;
    int right;
    int bottom;

    // Strictly between the edges; false for NaN, which fails every comparison.
    constexpr bool containsStrictly(double x, double y) const {
        return x > left && x < right && y > top && y < bottom;
    }
};

// Where a stroke paints and records: strictly between these edges.
inline constexpr PixelRect kPaintingBounds{9, 9, 318, 208};

// A point plotted at whole pixel (x, y) fills the kPenWidth × kPenWidth square from
// (x − kPenReach, y − kPenReach).
inline constexpr int kPenWidth = 4;
inline constexpr int kPenReach = 1;

// The frame around the canvas: a one-pixel outline along its edges, clear of every bar.
inline constexpr PixelRect kFrame{5, 5, 320, 210};

// The line down the middle of column 15's bars, inside the frame, that shows the mirror axis
// while mirror painting is on.
inline constexpr PixelRect kMirrorAxis{162, kFrame.top + 1, 163, kFrame.bottom - 1};

struct BarStart {
    double x0;
    double y;
};
// The colour of a kind, or none for a value that is not one of the four kinds.
std::optional<Colour> kindColour(const EditorView& view, CellKind kind);

void drawCellBar(EditorView& view, double x0, double y, Colour colour);
void drawCell(EditorView& view, const LevelStore& store, int level, int row, int column);
void drawLevel(EditorView& view, const LevelStore& store, int level);
// Draws the cell's bar as holding kind, a value that is no kind as the background.
void drawCellAs(EditorView& view, Cell cell, CellKind kind);
// Draws the cell as the level holds it, a value that is no kind as the background: what a shape
// shown over it leaves when it goes.
void drawStoredCell(EditorView& view, const LevelStore& store, int level, Cell cell);
// Paints every bar in the background colour, as a level of Empty cells looks.
void drawNoLevel(EditorView& view);

// The cell a stroke at the pointer is recorded in.
Cell pointerCell(double x, double y);
// The pointer's cell while it is where a stroke paints, strictly inside kPaintingBounds.
std::optional<Cell> cellInside(double x, double y);
// Where the bar painted under the pointer starts: the bar of pointerCell(x, y).
BarStart pointerBar(double x, double y);
BarStart cellBar(int row, int column);
// The rectangle whose one-pixel outline runs through the gaps around a cell's bar, touching no
// bar: where the keyboard's cursor is drawn.
PixelRect cellOutline(int row, int column);
// The same around a rectangle of cells: where a selection's outline is drawn.
PixelRect blockOutline(CellRect cells);
// Whether two pointer positions fall in the same cell area or in areas a row and a column apart
// at most; false for any position that is not finite.
bool withinOneCell(double x0, double y0, double x1, double y1);

}  // namespace LevelCanvas

}  // namespace qlb
