#include "line_cells.h"

#include <cstddef>
#include <cstdlib>

namespace qlb {

namespace {

// ⌈a / b⌉ for b > 0; integer division truncates towards zero.
long long ceilDiv(long long a, long long b) {
    return a / b + (a % b > 0 ? 1 : 0);
}

// The offset nearest to steps · span / length, the lower one on a tie: ⌈(2·steps·span −
// length) / (2·length)⌉. Being exact, it rounds the same point the same way from either end.
int nearestOffset(int steps, int span, int length) {
    return static_cast<int>(ceilDiv(2LL * steps * span - length, 2LL * length));
}

}  // namespace

std::vector<Cell> lineCells(Cell from, Cell to) {
    const int rows = to.row - from.row;
    const int columns = to.column - from.column;
    const bool alongRows = std::abs(rows) >= std::abs(columns);
    const int length = alongRows ? std::abs(rows) : std::abs(columns);
    std::vector<Cell> cells;
    cells.reserve(static_cast<std::size_t>(length) + 1);
    cells.push_back(from);
    const int step = (alongRows ? rows : columns) < 0 ? -1 : 1;
    for (int i = 1; i <= length; ++i) {
        if (alongRows) {
            cells.push_back({from.row + step * i, from.column + nearestOffset(i, columns, length)});
        } else {
            cells.push_back({from.row + nearestOffset(i, rows, length), from.column + step * i});
        }
    }
    return cells;
}

}  // namespace qlb
