#pragma once

#include <optional>

#include "colour.h"
#include "editor_view.h"
#include "level_store.h"

// Where and in which colour the cells of a level appear on the view. A cell is a bar of six
// points, 10 pixels apart from column to column and 5 from row to row, from pixel (10, 10).
class LevelCanvas {
  public:
    struct BarStart {
        double x0;
        double y;
    };
    struct Cell {
        int row;
        int column;
    };

    LevelCanvas() = delete;

    // The colour of a kind, or none for a value that is not one of the four kinds.
    static std::optional<Colour> kindColour(const EditorView& view, CellKind kind);

    static void drawCellBar(EditorView& view, double x0, double y, Colour colour);
    static void drawCell(EditorView& view, const LevelStore& store, int level, int row, int column);
    static void drawLevel(EditorView& view, const LevelStore& store, int level);
    // Paints every bar in the background colour, as a level of Empty cells looks.
    static void drawNoLevel(EditorView& view);

    // The cell a stroke at the pointer is recorded in.
    static Cell pointerCell(double x, double y);
    // Where the bar painted under the pointer starts: the bar of pointerCell(x, y).
    static BarStart pointerBar(double x, double y);
    static BarStart cellBar(int row, int column);
};
