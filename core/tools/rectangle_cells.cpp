/*
 * Produces a rectangle's outline or all its cells after turning two corners in any order into top,
 * left, bottom and right edges.
 */
#include "rectangle_cells.h"

#include <algorithm>
#include <cstddef>

namespace qlb {

namespace {

struct Edges {
    int top;
    int left;
    int bottom;
    int right;
};

// Corners (3,5) and (1,2), in either order, give top 1, left 2, bottom 3 and right 5.
Edges edgesOf(Cell a, Cell b) {
    return {std::min(a.row, b.row), std::min(a.column, b.column), std::max(a.row, b.row),
            std::max(a.column, b.column)};
}

}  // namespace

std::vector<Cell> rectangleOutline(Cell a, Cell b) {
    const auto [top, left, bottom, right] = edgesOf(a, b);
    // A rectangle one cell thin is all border.
    if (top == bottom || left == right) {
        return filledRectangle(a, b);
    }
    std::vector<Cell> cells;
    // The outline has 2·(height−1 + width−1) cells: with top 1, left 2, bottom 3 and right 5 that
    // is 2·(2+3) = 10.
    cells.reserve(2 * static_cast<std::size_t>(bottom - top + right - left));
    // Each side stops one short of the next corner, which starts the next side.
    for (int column = left; column < right; ++column) {
        cells.push_back({top, column});
    }
    for (int row = top; row < bottom; ++row) {
        cells.push_back({row, right});
    }
    // The bottom runs right to left and the left side bottom to top, which keeps the clockwise
    // order.
    for (int column = right; column > left; --column) {
        cells.push_back({bottom, column});
    }
    for (int row = bottom; row > top; --row) {
        cells.push_back({row, left});
    }
    return cells;
}

std::vector<Cell> filledRectangle(Cell a, Cell b) {
    const auto [top, left, bottom, right] = edgesOf(a, b);
    std::vector<Cell> cells;
    // (bottom−top+1)·(right−left+1) cells; each factor is at least 1, since the edges are ordered.
    cells.reserve(static_cast<std::size_t>(bottom - top + 1) *
                  static_cast<std::size_t>(right - left + 1));
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            cells.push_back({row, column});
        }
    }
    return cells;
}

}  // namespace qlb
