#include "fill_region.h"

#include <array>
#include <cstddef>

namespace qlb {

std::vector<LevelCanvas::Cell> fillRegion(const Level& level, LevelCanvas::Cell start) {
    constexpr std::size_t kCells = Level::kRows * Level::kColumns;
    const CellKind value = level.get(start.row, start.column);
    // The cells found so far, in the order found; those from `next` on still have their
    // neighbours to look at. Fixed arrays on the stack: a fill allocates only its result.
    std::array<LevelCanvas::Cell, kCells> found;
    std::array<bool, kCells> seen{};
    std::size_t count = 0;
    const auto visit = [&](int row, int column) {
        if (row < 0 || row >= Level::kRows || column < 0 || column >= Level::kColumns) {
            return;
        }
        const auto index = static_cast<std::size_t>(row * Level::kColumns + column);
        if (!seen[index] && level.get(row, column) == value) {
            seen[index] = true;
            found[count++] = {row, column};
        }
    };
    visit(start.row, start.column);
    for (std::size_t next = 0; next < count; ++next) {
        const LevelCanvas::Cell cell = found[next];
        visit(cell.row - 1, cell.column);
        visit(cell.row + 1, cell.column);
        visit(cell.row, cell.column - 1);
        visit(cell.row, cell.column + 1);
    }
    return {found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count)};
}

}  // namespace qlb
