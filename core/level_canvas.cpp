#include "level_canvas.h"

#include <cmath>

namespace {

constexpr double kOrigin = 10;
constexpr double kColumnPitch = 10;
constexpr double kRowPitch = 5;
constexpr int kPointsPerBar = 6;

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kCyan{0, 255, 255};

// The colour of every kind but Empty, whose colour is the view's background.
std::optional<Colour> brickColour(CellKind kind) {
    switch (kind) {
        case kSolid:
            return kWhite;
        case kExplosive:
            return kYellow;
        case kStrong:
            return kCyan;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<Colour> LevelCanvas::kindColour(const EditorView& view, CellKind kind) {
    return kind == kEmpty ? view.backgroundColour() : brickColour(kind);
}

void LevelCanvas::drawCellBar(EditorView& view, double x0, double y, Colour colour) {
    for (int i = 0; i < kPointsPerBar; ++i) {
        view.plotPoint(x0 + i, y, colour);
    }
}

void LevelCanvas::drawCell(EditorView& view, const LevelStore& store, int level, int row,
                           int column) {
    if (const auto colour = kindColour(view, store.get(level, row, column))) {
        const BarStart bar = cellBar(row, column);
        drawCellBar(view, bar.x0, bar.y, *colour);
    }
}

void LevelCanvas::drawLevel(EditorView& view, const LevelStore& store, int level) {
    // Asked once, not for each Empty cell: the background does not change during a redraw.
    const Colour background = view.backgroundColour();
    for (int row = 0; row < LevelStore::kRows; ++row) {
        for (int column = 0; column < LevelStore::kColumns; ++column) {
            const CellKind kind = store.get(level, row, column);
            if (const auto colour = kind == kEmpty ? background : brickColour(kind)) {
                const BarStart bar = cellBar(row, column);
                drawCellBar(view, bar.x0, bar.y, *colour);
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
    return {static_cast<int>(std::floor((y - 9) / kRowPitch)),
            static_cast<int>(std::floor((x - 9) / kColumnPitch))};
}

LevelCanvas::BarStart LevelCanvas::pointerBar(double x, double y) {
    const Cell cell = pointerCell(x, y);
    return cellBar(cell.row, cell.column);
}

LevelCanvas::BarStart LevelCanvas::cellBar(int row, int column) {
    return {kOrigin + kColumnPitch * column, kOrigin + kRowPitch * row};
}
