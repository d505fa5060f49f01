/*
 * Maps the level grid to pixels on the view and paints it. Each cell is a horizontal bar of six
 * points starting at cellBar's position, coloured by its kind, with Empty taking the view's
 * background. drawLevel and drawNoLevel paint every row and column of the grid, and drawCell
 * paints a single cell. pointerCell maps a pointer position back to a cell.
 */
#include "level_canvas.h"

#include <array>
#include <cmath>

namespace {

constexpr double kOrigin = 10;
constexpr double kColumnPitch = 10;
constexpr double kRowPitch = 5;
constexpr int kPointsPerBar = 6;

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kCyan{0, 255, 255};

bool isKind(CellKind kind) {
    return kind >= kEmpty && kind <= kStrong;
}

// The colour of each kind, indexed by kind, Empty's being the view's background.
std::array<Colour, 4> kindColours(Colour background) {
    // Indexed by the kind's value, so this needs kEmpty to be 0 and the four kinds to run
    // consecutively up to kStrong, the range isKind checks.
    return {background, kWhite, kYellow, kCyan};
}

}  // namespace

std::optional<Colour> LevelCanvas::kindColour(const EditorView& view, CellKind kind) {
    if (!isKind(kind)) {
        return std::nullopt;
    }
    // Only Empty needs the background, which costs the window a palette look-up.
    const Colour background = kind == kEmpty ? view.backgroundColour() : Colour{};
    return kindColours(background)[static_cast<std::size_t>(kind)];
}

void LevelCanvas::drawCellBar(EditorView& view, double x0, double y, Colour colour) {
    // Points from x0 to x0 + 5, one pixel apart; with a column pitch of 10, this leaves a
    // four-pixel gap before the next bar.
    for (int i = 0; i < kPointsPerBar; ++i) {
        view.plotPoint(x0 + i, y, colour);
    }
}

void LevelCanvas::drawCell(EditorView& view, const LevelStore& store, int level, int row,
                           int column) {
    // A value that is not a kind paints nothing, leaving whatever was drawn there before.
    if (const auto colour = kindColour(view, store.get(level, row, column))) {
        const BarStart bar = cellBar(row, column);
        drawCellBar(view, bar.x0, bar.y, *colour);
    }
}

void LevelCanvas::drawLevel(EditorView& view, const LevelStore& store, int level) {
    // Looked up once a redraw rather than once a cell: the background is a call to the view.
    const std::array<Colour, 4> colours = kindColours(view.backgroundColour());
    for (int row = 0; row < LevelStore::kRows; ++row) {
        for (int column = 0; column < LevelStore::kColumns; ++column) {
            const CellKind kind = store.get(level, row, column);
            if (isKind(kind)) {
                const BarStart bar = cellBar(row, column);
                drawCellBar(view, bar.x0, bar.y, colours[static_cast<std::size_t>(kind)]);
            }
        }
    }
}

void LevelCanvas::drawNoLevel(EditorView& view) {
    const Colour background = view.backgroundColour();
    for (int row = 0; row < LevelStore::kRows; ++row) {
        for (int column = 0; column < LevelStore::kColumns; ++column) {
            const BarStart bar = cellBar(row, column);
            drawCellBar(view, bar.x0, bar.y, background);
        }
    }
}

LevelCanvas::Cell LevelCanvas::pointerCell(double x, double y) {
    // Measured from 9 and floored: x from 9 to 18.99 is column 0, y 14 is row 1, and x 5 gives
    // column -1 rather than 0; the result is not clamped to the level.
    return {static_cast<int>(std::floor((y - 9) / kRowPitch)),
            static_cast<int>(std::floor((x - 9) / kColumnPitch))};
}

LevelCanvas::BarStart LevelCanvas::pointerBar(double x, double y) {
    const Cell cell = pointerCell(x, y);
    return cellBar(cell.row, cell.column);
}

LevelCanvas::BarStart LevelCanvas::cellBar(int row, int column) {
    // Row 2, column 3 starts at (10 + 30, 10 + 10) = (40, 20).
    return {kOrigin + kColumnPitch * column, kOrigin + kRowPitch * row};
}
