#include "fill_region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "cell_printing.h"

using namespace qlb;

namespace {

using Cell = LevelCanvas::Cell;
using Cells = std::vector<Cell>;

Cells sorted(Cells cells) {
    std::sort(cells.begin(), cells.end(),
              [](Cell x, Cell y) { return std::tie(x.row, x.column) < std::tie(y.row, y.column); });
    return cells;
}

// A level holding `rest` everywhere but the picture, whose rows start at row 0, column 0.
Level levelOf(CellKind rest, std::initializer_list<std::initializer_list<CellKind>> picture) {
    Level level;
    for (int row = 0; row < Level::kRows; ++row) {
        for (int column = 0; column < Level::kColumns; ++column) {
            level.set(row, column, rest);
        }
    }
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

Cells wholeColumn(int column) {
    Cells cells;
    for (int row = 0; row < Level::kRows; ++row) {
        cells.push_back({row, column});
    }
    return cells;
}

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
    const Cells region = fillRegion(fill.level, fill.start);
    ASSERT_FALSE(region.empty());
    EXPECT_EQ(region.front(), fill.start);
    EXPECT_EQ(sorted(region), sorted(fill.region));
}

const Level kRing = levelOf(1, {
                                   {1, 1, 1, 1, 1},
                                   {1, 0, 0, 0, 1},
                                   {1, 0, 1, 0, 1},
                                   {1, 0, 0, 0, 1},
                                   {1, 1, 1, 1, 1},
                               });
const Level kStaircase = levelOf(1, {
                                        {0, 1, 1, 1},
                                        {1, 0, 1, 1},
                                        {1, 1, 0, 1},
                                        {1, 1, 1, 0},
                                    });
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

TEST(FillRegion, WholeEmptyLevelIsOneRegionOfEveryCellOnce) {
    const Level empty;
    const Cells region = sorted(fillRegion(empty, {20, 15}));
    ASSERT_EQ(region.size(), 1240u);
    EXPECT_EQ(region.front(), (Cell{0, 0}));
    EXPECT_EQ(region.back(), (Cell{39, 30}));
    EXPECT_EQ(std::adjacent_find(region.begin(), region.end()), region.end());
}

// Everything around the ring, the outside of the picture included, is one region of 1s.
TEST(FillRegion, OutsideTheRingIsTheRestOfTheLevel) {
    const Cells region = fillRegion(kRing, {39, 30});
    EXPECT_EQ(region.size(), 1240u - 9);
    EXPECT_EQ(std::find(region.begin(), region.end(), Cell{2, 2}), region.end());
}

TEST(FillRegion, StartOutsideTheLevelThrows) {
    const Level empty;
    for (const Cell start : {Cell{-1, 0}, Cell{40, 0}, Cell{0, -1}, Cell{0, 31}}) {
        EXPECT_THROW(fillRegion(empty, start), std::out_of_range)
            << start.row << ", " << start.column;
    }
}

}  // namespace
