/*
 * Google Benchmark timings of the level functions, each beside a floor that does the least work
 * its kind of operation needs, so that a result can be read against that floor. The fill benches
 * use a default-constructed level. The transform benches use level 0 of the fixed full store. The
 * shape benches run from cell {0, 0} to {39, 30}, opposite corners of the 40 by 31 level. Every
 * bench reports wall-clock time.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_levels.h"
#include "cell.h"
#include "fill_region.h"
#include "level.h"
#include "level_transforms.h"
#include "line_cells.h"
#include "rectangle_cells.h"

using namespace qlb;

namespace {

// Level 0 of the full store: about half of its cells bricks of the three kinds.
Level fullLevel() {
    // The whole store is built just to take one level, but each bench does this once, before its
    // timed loop.
    const LevelStore store = fullStore();
    Level level;
    for (int row = 0; row < Level::kRows; ++row) {
        for (int column = 0; column < Level::kColumns; ++column) {
            // Copied one cell at a time from the store, which holds every level, into a standalone
            // Level.
            level.set(row, column, store.get(0, row, column));
        }
    }
    return level;
}

// The least a rearrangement of a level's cells must do: read every cell and write it into a
// new level.
Level copiedCellByCell(const Level& level) {
    Level copy;
    for (int row = 0; row < Level::kRows; ++row) {
        for (int column = 0; column < Level::kColumns; ++column) {
            copy.set(row, column, level.get(row, column));
        }
    }
    return copy;
}

// The least a fill must do: look at every cell once and list those holding the value.
std::vector<Cell> cellsHolding(const Level& level, CellKind value) {
    std::vector<Cell> cells;
    // Reserving room for every cell up front keeps reallocation out of the timed work, whatever
    // number of cells match.
    cells.reserve(Level::kRows * Level::kColumns);
    for (int row = 0; row < Level::kRows; ++row) {
        for (int column = 0; column < Level::kColumns; ++column) {
            if (level.get(row, column) == value) {
                cells.push_back({row, column});
            }
        }
    }
    return cells;
}

void fillFloor(benchmark::State& state) {
    const Level empty;
    // DoNotOptimize keeps the compiler from discarding a result that nothing else reads.
    for (auto _ : state) {
        benchmark::DoNotOptimize(cellsHolding(empty, kEmpty));
    }
}

void fillWholeEmptyLevel(benchmark::State& state) {
    const Level empty;
    for (auto _ : state) {
        // The fill starts at row 20, column 15, inside the level.
        benchmark::DoNotOptimize(fillRegion(empty, {20, 15}));
    }
}

void transformFloor(benchmark::State& state) {
    const Level level = fullLevel();
    for (auto _ : state) {
        benchmark::DoNotOptimize(copiedCellByCell(level));
    }
}

void transformFlip(benchmark::State& state) {
    const Level level = fullLevel();
    for (auto _ : state) {
        benchmark::DoNotOptimize(flippedLeftRight(level));
    }
}

void transformShift(benchmark::State& state) {
    const Level level = fullLevel();
    for (auto _ : state) {
        // Arguments 1 and -1, so both directions of the shift are nonzero.
        benchmark::DoNotOptimize(shifted(level, 1, -1));
    }
}

void shapeLine(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(lineCells({0, 0}, {39, 30}));
    }
}

void shapeOutline(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(rectangleOutline({0, 0}, {39, 30}));
    }
}

// The slash names group each floor with the function it is measured against. Whole-level work is
// shown in microseconds and the shape benches in nanoseconds.
BENCHMARK(fillFloor)->Name("fill/floor")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(fillWholeEmptyLevel)
    ->Name("fill/wholeEmptyLevel")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(transformFloor)->Name("transform/floor")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(transformFlip)
    ->Name("transform/flippedLeftRight")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(transformShift)->Name("transform/shifted")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(shapeLine)->Name("shape/lineCells")->Unit(benchmark::kNanosecond)->UseRealTime();
BENCHMARK(shapeOutline)
    ->Name("shape/rectangleOutline")
    ->Unit(benchmark::kNanosecond)
    ->UseRealTime();

}  // namespace
