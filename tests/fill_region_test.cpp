/*
 * Tests fillRegion, whose result the tests expect to be the cells joined to a start cell through
 * edge-sharing neighbours of the same value. Named cases compare it with hand-written regions on
 * small pictures laid into a level. A randomized test compares it with searchedRegion over combs
 * and random levels, and the rest cover the whole level and out-of-range starts. Results go
 * through sortedCells first, so the order in which fillRegion returns cells does not matter.
 */
#include "fill_region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <random>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "cell_printing.h"

using namespace qlb;

namespace {

using Cells = std::vector<Cell>;

// A level holding `rest` everywhere but the picture, whose rows start at row 0, column 0.
Level levelOf(CellKind rest, std::initializer_list<std::initializer_list<CellKind>> picture) {
    Level level;
    for (int row = 0; row < Level::kRows; ++row) {
        for (int column = 0; column < Level::kColumns; ++column) {
            level.set(row, column, rest);
        }
    }
    // The picture is laid over the filled level, so cells it does not cover keep `rest`, and a
    // short row leaves the rest of that row as `rest`.
    int row = 0;
    for (const auto& values : picture) {
        int column = 0;
        for (const CellKind value : values) {
            level.set(row, column++, value);
        }
        ++row;
    }
    return level;
}

// The expected region when a fill must stay in one column.
Cells wholeColumn(int column) {
    Cells cells;
    for (int row = 0; row < Level::kRows; ++row) {
        cells.push_back({row, column});
    }
    return cells;
}

// operator<< prints only the name, so a failing case is reported by name rather than by its
// level's contents.
struct Fill {
    const char* name;
    Level level;
    Cell start;
    Cells region;  // in any order
    friend std::ostream& operator<<(std::ostream& out, const Fill& f) { return out << f.name; }
};

class Fills : public testing::TestWithParam<Fill> {};

// As sets, so that a cell given twice shows as well as one missing or one too many.
TEST_P(Fills, FindTheConnectedCellsOfTheStartsValue) {
    const Fill& fill = GetParam();
    EXPECT_EQ(sortedCells(fillRegion(fill.level, fill.start)), sortedCells(fill.region));
}

// A ring of 0 around a single 1, in a level that is 1 everywhere else: the centre is a region of
// its own only because the ring encloses it.
const Level kRing = levelOf(1, {
                                   {1, 1, 1, 1, 1},
                                   {1, 0, 0, 0, 1},
                                   {1, 0, 1, 0, 1},
                                   {1, 0, 0, 0, 1},
                                   {1, 1, 1, 1, 1},
                               });
// The 0s touch only corner to corner, so a fill that took diagonal steps would join them all.
const Level kStaircase = levelOf(1, {
                                        {0, 1, 1, 1},
                                        {1, 0, 1, 1},
                                        {1, 1, 0, 1},
                                        {1, 1, 1, 0},
                                    });
// The 7 at (2, 1) touches the other 7s only diagonally, across the -5 at (1, 1).
const Level kForeign = levelOf(0, {
                                      {7, 7, -5},
                                      {7, -5, -5},
                                      {0, 7, 0},
                                  });
// Column 0 and column 30 hold 2, next to each other only if a row wrapped into the next.
const Level kEdgeColumns = [] {
    Level level;
    for (int row = 0; row < Level::kRows; ++row) {
        level.set(row, 0, kExplosive);
        level.set(row, Level::kColumns - 1, kExplosive);
    }
    return level;
}();

// gtest needs each case name to be unique and made of letters, digits and underscores, since the
// lambda uses Fill::name as it stands.
INSTANTIATE_TEST_SUITE_P(
    Cases, Fills,
    testing::Values(
        Fill{"RingBoundedByAnotherValue",
             kRing,
             {1, 1},
             {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}},
        Fill{"IslandInsideTheRingIsNotReached", kRing, {2, 2}, {{2, 2}}},
        Fill{"DiagonalContactDoesNotLeak", kStaircase, {0, 0}, {{0, 0}}},
        Fill{"DiagonalContactDoesNotLeakFromTheMiddle", kStaircase, {2, 2}, {{2, 2}}},
        Fill{"ForeignValue", kForeign, {0, 0}, {{0, 0}, {0, 1}, {1, 0}}},
        Fill{"NegativeForeignValue", kForeign, {1, 2}, {{0, 2}, {1, 1}, {1, 2}}},
        Fill{"ForeignValueApartIsNotReached", kForeign, {2, 1}, {{2, 1}}},
        Fill{"LastColumnDoesNotWrapIntoTheFirst", kEdgeColumns, {39, 30}, wholeColumn(30)},
        Fill{"FirstColumnDoesNotWrapIntoTheLast", kEdgeColumns, {0, 0}, wholeColumn(0)}),
    [](const testing::TestParamInfo<Fill>& info) { return info.param.name; });

// The region by the plainest search there is, one cell and its four neighbours at a time.
Cells searchedRegion(const Level& level, Cell start) {
    const CellKind value = level.get(start.row, start.column);
    // One flag per cell, at row * kColumns + column; with 31 columns, (2, 3) is 2 * 31 + 3 = 65.
    std::vector<bool> reached(Level::kRows * Level::kColumns);
    Cells region{start};
    reached[start.row * Level::kColumns + start.column] = true;
    // region doubles as the queue: cells before next are done, those after wait, and the loop ends
    // once no cell adds a neighbour. A cell is marked when queued, so it enters only once.
    for (std::size_t next = 0; next < region.size(); ++next) {
        const Cell cell = region[next];
        for (const Cell step : {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}}) {
            const Cell near{cell.row + step.row, cell.column + step.column};
            // The bounds are checked first, so neither the flags nor the level are read outside
            // the grid, and column 30 never runs into column 0 of the next row.
            if (near.row >= 0 && near.row < Level::kRows && near.column >= 0 &&
                near.column < Level::kColumns &&
                !reached[near.row * Level::kColumns + near.column] &&
                level.get(near.row, near.column) == value) {
                reached[near.row * Level::kColumns + near.column] = true;
                region.push_back(near);
            }
        }
    }
    return region;
}

// Teeth of 0 in the even columns, joined along the bottom row (or the top one, upside down):
// the fill has to come back up every tooth.
Level comb(bool upsideDown) {
    Level level;
    for (int row = 0; row < Level::kRows; ++row) {
        for (int column = 1; column < Level::kColumns; column += 2) {
            level.set(row, column, kSolid);
        }
    }
    // Row 39, or row 0 upside down, is cleared across every column, which overwrites the solid
    // cells there and joins the teeth.
    const int joined = upsideDown ? 0 : Level::kRows - 1;
    for (int column = 0; column < Level::kColumns; ++column) {
        level.set(joined, column, kEmpty);
    }
    return level;
}

// Regions of every shape: random levels of two or three values, sparse to dense, and combs.
TEST(FillRegion, MatchesACellByCellSearch) {
    // A fixed seed gives every run the same levels and starts, so a failure repeats.
    std::mt19937 random(7);
    std::vector<Level> levels{comb(false), comb(true)};
    for (int run = 0; run < 100; ++run) {
        // The density steps through seven values: run % 7 of 0 gives 0.1, of 3 gives 0.4, of 6
        // gives 0.7.
        std::bernoulli_distribution solid(0.1 + 0.6 * (run % 7) / 6.0);
        std::uniform_int_distribution<int> foreign(0, 2);
        Level level;
        for (int row = 0; row < Level::kRows; ++row) {
            for (int column = 0; column < Level::kColumns; ++column) {
                // On every third run about one cell in three gets -5. && skips the foreign draw on
                // other runs, and ?: skips the solid draw when -5 is chosen.
                const bool third = run % 3 == 0 && foreign(random) == 0;
                level.set(row, column, third ? CellKind{-5} : solid(random) ? kSolid : kEmpty);
            }
        }
        levels.push_back(level);
    }
    std::uniform_int_distribution<int> row(0, Level::kRows - 1);
    std::uniform_int_distribution<int> column(0, Level::kColumns - 1);
    // 102 levels, the two combs first, each filled from three random starts.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        for (int start = 0; start < 3; ++start) {
            const Cell cell{row(random), column(random)};
            ASSERT_EQ(sortedCells(fillRegion(levels[i], cell)),
                      sortedCells(searchedRegion(levels[i], cell)))
                << "level " << i << " from (" << cell.row << ", " << cell.column << ")";
        }
    }
}

// 1240 is 40 rows by 31 columns; once sorted, a duplicated cell would sit next to its twin, where
// adjacent_find would find it.
TEST(FillRegion, WholeEmptyLevelIsOneRegionOfEveryCellOnce) {
    const Level empty;
    const Cells region = sortedCells(fillRegion(empty, {20, 15}));
    ASSERT_EQ(region.size(), 1240u);
    EXPECT_EQ(region.front(), (Cell{0, 0}));
    EXPECT_EQ(region.back(), (Cell{39, 30}));
    EXPECT_EQ(std::adjacent_find(region.begin(), region.end()), region.end());
}

// Everything around the ring, the outside of the picture included, is one region of 1s.
TEST(FillRegion, OutsideTheRingIsTheRestOfTheLevel) {
    // 1240 - 9 leaves out the ring's eight 0s and the 1 at its centre.
    const Cells region = fillRegion(kRing, {39, 30});
    EXPECT_EQ(region.size(), 1240u - 9);
    EXPECT_EQ(std::find(region.begin(), region.end(), Cell{2, 2}), region.end());
}

TEST(FillRegion, StartOutsideTheLevelThrows) {
    const Level empty;
    // One step past each edge: row -1 or 40, column -1 or 31.
    for (const Cell start : {Cell{-1, 0}, Cell{40, 0}, Cell{0, -1}, Cell{0, 31}}) {
        EXPECT_THROW(fillRegion(empty, start), std::out_of_range)
            << start.row << ", " << start.column;
    }
}

}  // namespace
