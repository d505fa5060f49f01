#include "fill_region.h"

#include <array>
#include <cstddef>

namespace qlb {

namespace {

// The level with a closed border one cell wide all round, so that no step needs a bounds check.
constexpr int kWidth = Level::kColumns + 2;
constexpr int kHeight = Level::kRows + 2;
constexpr std::size_t kCells = Level::kRows * Level::kColumns;

constexpr std::size_t paddedIndex(int row, int column) {
    return static_cast<std::size_t>((row + 1) * kWidth + column + 1);
}

}  // namespace

// Row by row: a whole run of a row at a time, then the runs it touches above and below. A run
// costs one predictable loop, where a cell by cell search takes a branch on every neighbour
// that no predictor could learn.
std::vector<Cell> fillRegion(const Level& level, Cell start) {
    const CellKind value = level.get(start.row, start.column);
    // The cells that hold the start's value and are not found yet; the border is never open.
    std::array<bool, kWidth * kHeight> open{};
    for (int row = 0; row < Level::kRows; ++row) {
        for (int column = 0; column < Level::kColumns; ++column) {
            open[paddedIndex(row, column)] = level.get(row, column) == value;
        }
    }
    // Runs are disjoint, so a cell is seeded at most once from the row above and once from the
    // row below, besides the start. Fixed arrays: a fill allocates only its result.
    std::array<std::size_t, 2 * kCells + 1> seeds;
    std::size_t seedCount = 0;
    std::array<Cell, kCells> found;
    std::size_t count = 0;
    // Seeds the first cell of each open run from `first` to `last`.
    const auto seedRuns = [&](std::size_t first, std::size_t last) {
        bool inRun = false;
        for (std::size_t index = first; index <= last; ++index) {
            if (open[index] && !inRun) {
                seeds[seedCount++] = index;
            }
            inRun = open[index];
        }
    };
    seeds[seedCount++] = paddedIndex(start.row, start.column);
    while (seedCount > 0) {
        const std::size_t seed = seeds[--seedCount];
        if (!open[seed]) {
            continue;
        }
        std::size_t left = seed;
        while (open[left - 1]) {
            --left;
        }
        std::size_t right = seed;
        while (open[right + 1]) {
            ++right;
        }
        const int row = static_cast<int>(seed / kWidth) - 1;
        int column = static_cast<int>(left % kWidth) - 1;
        for (std::size_t index = left; index <= right; ++index) {
            open[index] = false;
            found[count++] = {row, column++};
        }
        seedRuns(left - kWidth, right - kWidth);
        seedRuns(left + kWidth, right + kWidth);
    }
    return {found.begin(), found.begin() + static_cast<std::ptrdiff_t>(count)};
}

}  // namespace qlb
