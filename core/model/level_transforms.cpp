#include "level_transforms.h"

namespace qlb {

namespace {

struct Source {
    int row;
    int column;
};

// The level with each cell (r, c) taken from cell place(r, c).
template <typename Place>
Level rearranged(const Level& level, Place place) {
    Level result;
    for (int row = 0; row < Level::kRows; ++row) {
        for (int column = 0; column < Level::kColumns; ++column) {
            const auto [fromRow, fromColumn] = place(row, column);
            result.set(row, column, level.get(fromRow, fromColumn));
        }
    }
    return result;
}

// amount mod size in 0 … size − 1; % keeps the sign of a negative amount, and even of INT_MIN
// the remainder is small enough to add size to.
int wrapped(int amount, int size) {
    const int remainder = amount % size;
    return remainder < 0 ? remainder + size : remainder;
}

}  // namespace

Level flippedLeftRight(const Level& level) {
    return rearranged(level, [](int row, int column) {
        return Source{row, mirroredColumn(column)};
    });
}

Level flippedTopBottom(const Level& level) {
    return rearranged(level, [](int row, int column) {
        return Source{Level::kRows - 1 - row, column};
    });
}

Level shifted(const Level& level, int rows, int columns) {
    const int down = wrapped(rows, Level::kRows);
    const int right = wrapped(columns, Level::kColumns);
    // What lands at (r, c) came from (r − rows, c − columns). Each row in two straight runs, the
    // columns that came round the edge and the rest, as a wrap worked out for every cell would
    // be most of a shift's time.
    Level result;
    for (int row = 0; row < Level::kRows; ++row) {
        const int fromRow = row >= down ? row - down : row - down + Level::kRows;
        for (int column = 0; column < right; ++column) {
            result.set(row, column, level.get(fromRow, column - right + Level::kColumns));
        }
        for (int column = right; column < Level::kColumns; ++column) {
            result.set(row, column, level.get(fromRow, column - right));
        }
    }
    return result;
}

}  // namespace qlb
