/*
 * Keeps the preview of a dragged shape on the canvas and repaints only what changes. show and
 * showAgain both go through draw, which first restores from the store the shown cells the new set
 * no longer covers, then paints the new cells not already shown; shown_ then holds the new set.
 * takeBack and settle restore cells and clear both lists, so the next show starts with nothing
 * shown.
 */
#include "shape_preview.h"

#include <array>

#include "level_canvas.h"
#include "mirror_cells.h"

namespace qlb {

namespace {

// Marks, not searches: a filled rectangle across the canvas covers every cell.
using CellMarks = std::array<bool, LevelStore::kRows * LevelStore::kColumns>;

// Row-major slot in CellMarks; for example row 2, column 5 is 2 * kColumns + 5.
std::size_t indexOf(Cell cell) {
    return static_cast<std::size_t>(cell.row * LevelStore::kColumns + cell.column);
}

CellMarks marks(std::span<const Cell> cells) {
    CellMarks marked{};
    for (const Cell cell : cells) {
        marked[indexOf(cell)] = true;
    }
    return marked;
}

}  // namespace

void ShapePreview::show(const LevelStore& store, int level, std::vector<Cell> shape, bool mirror,
                        Colour colour) {
    shape_ = std::move(shape);
    // shape_ keeps the cells without mirror images so that showAgain can add or drop them later.
    draw(store, level, mirror ? withMirrorImages(shape_) : shape_, colour, false);
}

void ShapePreview::showAgain(const LevelStore& store, int level, bool mirror, Colour colour,
                             bool newColour) {
    draw(store, level, mirror ? withMirrorImages(shape_) : shape_, colour, newColour);
}

void ShapePreview::draw(const LevelStore& store, int level, std::vector<Cell> cells, Colour colour,
                        bool all) {
    const CellMarks covered = marks(cells);
    // With all, no cell counts as already shown, so every cell is painted again in the new colour.
    const CellMarks shown = all ? CellMarks{} : marks(shown_);
    for (const Cell cell : shown_) {
        if (!covered[indexOf(cell)]) {
            LevelCanvas::drawStoredCell(view_, store, level, cell);
        }
    }
    for (const Cell cell : cells) {
        if (!shown[indexOf(cell)]) {
            const LevelCanvas::BarStart bar = LevelCanvas::cellBar(cell.row, cell.column);
            LevelCanvas::drawCellBar(view_, bar.x0, bar.y, colour);
        }
    }
    shown_ = std::move(cells);
}

void ShapePreview::takeBack(const LevelStore& store, int level) {
    for (const Cell cell : shown_) {
        LevelCanvas::drawStoredCell(view_, store, level, cell);
    }
    forget();
}

void ShapePreview::settle(const LevelStore& store, int level, std::span<const Cell> painted) {
    const CellMarks paintedCells = marks(painted);
    const CellMarks previewed = marks(shown_);
    for (const Cell cell : shown_) {
        // Cells both shown and painted are not drawn again; only the two differences are.
        if (!paintedCells[indexOf(cell)]) {
            LevelCanvas::drawStoredCell(view_, store, level, cell);
        }
    }
    for (const Cell cell : painted) {
        if (!previewed[indexOf(cell)]) {
            LevelCanvas::drawStoredCell(view_, store, level, cell);
        }
    }
    forget();
}

void ShapePreview::forget() {
    shape_.clear();
    shown_.clear();
}

}  // namespace qlb
