/*
 * Tests DigitFont, which draws a non-negative number in square blocks of ink, and LevelSheet,
 * which lays out many level pictures in rows, each framed and numbered beneath. The helpers turn a
 * drawn buffer into rows of '#' and '.' for exact comparison, and find the bounding box of a
 * colour within a region. The sheet drawing test accounts for every pixel: cell squares against
 * the store and KindColours, the frame by its even thickness, the number against a separate
 * DigitFont drawing at the scale its height implies, and every remaining pixel as canvas
 * background.
 */
#include "level_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "canvas_background.h"
#include "digit_font.h"
#include "kind_colours.h"
#include "seeded_levels.h"

using namespace qlb;

namespace {

constexpr std::uint32_t kInk = 0xff000000;

// The picture as rows of '#' where it holds ink and '.' elsewhere.
std::vector<std::string> art(const PixelBuffer& picture) {
    std::vector<std::string> rows;
    for (int y = 0; y < picture.height(); ++y) {
        std::string row;
        for (int x = 0; x < picture.width(); ++x) {
            // Any colour other than kInk prints as '.', the white that drawn fills with included.
            row += picture.at(x, y) == kInk ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

PixelBuffer drawn(int number, int scale) {
    const DigitFont font(scale);
    // Sized by the font to exactly the number's width and the font's height, so the art has no
    // margin.
    PixelBuffer picture(font.width(number), font.height(), 0xffffffff);
    font.draw(number, 0, 0, kInk, picture.image());
    return picture;
}

TEST(DigitFont, DrawsEachDigitOneSquareApart) {
    // At scale 1 each digit is three columns by five rows with one blank column between digits:
    // ten digits give 10 * 3 + 9 = 39 columns.
    EXPECT_EQ(art(drawn(1234567890, 1)), (std::vector<std::string>{
                                             ".#..###.###.#.#.###.###.###.###.###.###",
                                             "##....#...#.#.#.#...#.....#.#.#.#.#.#.#",
                                             ".#..###.###.###.###.###..#..###.###.#.#",
                                             ".#..#.....#...#...#.#.#..#..#.#...#.#.#",
                                             "###.###.###...#.###.###..#..###.###.###",
                                         }));
    // At scale 2 each font pixel becomes a 2 by 2 block, so "17" is 2 * 3 + 2 + 2 * 3 = 14 columns
    // and 10 rows.
    EXPECT_EQ(art(drawn(17, 2)), (std::vector<std::string>{
                                     "..##....######",
                                     "..##....######",
                                     "####........##",
                                     "####........##",
                                     "..##......##..",
                                     "..##......##..",
                                     "..##......##..",
                                     "..##......##..",
                                     "######....##..",
                                     "######....##..",
                                 }));
}

TEST(DigitFont, RefusesANumberWithASignOrWithoutRoom) {
    // 7 by 5 fits "12" at scale 1 exactly, so a third digit or a one-pixel offset in either
    // direction leaves no room, and a negative number is refused.
    PixelBuffer picture(7, 5, 0);
    const DigitFont font(1);
    EXPECT_THROW(font.draw(-1, 0, 0, kInk, picture.image()), std::invalid_argument);
    EXPECT_THROW(font.draw(123, 0, 0, kInk, picture.image()), std::invalid_argument);
    EXPECT_THROW(font.draw(12, 1, 0, kInk, picture.image()), std::invalid_argument);
    EXPECT_THROW(font.draw(12, 0, 1, kInk, picture.image()), std::invalid_argument);
    // The exact fit must draw without throwing.
    font.draw(12, 0, 0, kInk, picture.image());
}

struct Box {
    int left, top, right, bottom;  // right and bottom past the last pixel
    // Half-open on both axes, so a Box with right <= left or bottom <= top holds nothing.
    bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The smallest box around the pixels of colour in the part of area on the sheet.
Box boxAround(const PixelBuffer& sheet, Box area, std::uint32_t colour) {
    // Clips the search area to the sheet so at is never called off the buffer.
    area = {std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, sheet.width()),
            std::min(area.bottom, sheet.height())};
    // Starts inverted, with left at the area's right and right at its left, so each found pixel
    // pulls the sides outward; with no pixel of colour the box stays empty.
    Box box{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (sheet.at(x, y) == colour) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
    }
    return box;
}

class LevelSheetDrawing : public testing::TestWithParam<int> {};

// Nine levels, two rows: every pixel of the sheet is one level's cell, its frame or its number,
// or the background.
TEST_P(LevelSheetDrawing, DrawsEachLevelFramedWithItsNumberCentredUnderIt) {
    const int cell = GetParam();
    // 7 is a value outside the named kinds, so the check below exercises the fall back to kEmpty's
    // colour when KindColours::has rejects it.
    constexpr CellKind kValues[] = {kEmpty, kSolid, kExplosive, kStrong, 7};
    const LevelStore store = seededLevels(3, 9, kValues);
    const LevelSheet sheet(9, cell);
    const PixelBuffer picture = sheet.draw(store);
    ASSERT_EQ(picture.width(), sheet.width());
    ASSERT_EQ(picture.height(), sheet.height());
    const KindColours colours(kCanvasBackground);
    const std::uint32_t frame = PixelImage::pack(LevelSheet::kFrameColour);
    const std::uint32_t ink = PixelImage::pack(LevelSheet::kNumberColour);
    std::vector<Box> known;
    for (int level = 0; level < 9; ++level) {
        SCOPED_TRACE(level);
        // pictureOrigin gives the top-left pixel of the level's cell area, with the frame lying
        // outside it.
        const auto [x, y] = sheet.pictureOrigin(level);
        const Box cells{x, y, x + 31 * cell, y + 40 * cell};
        for (int py = cells.top; py < cells.bottom; ++py) {
            for (int px = cells.left; px < cells.right; ++px) {
                // Each pixel maps back to its cell by integer division by the cell size: at cell
                // 13, an x offset of 27 and a y offset of 5 read column 2, row 0.
                const CellKind value = store.get(level, (py - y) / cell, (px - x) / cell);
                ASSERT_EQ(picture.at(px, py),
                          PixelImage::pack(colours[KindColours::has(value) ? value : kEmpty]));
            }
        }
        // The frame is as thick on every side, measured from the middle of each.
        const auto thickness = [&](int fromX, int fromY, int stepX, int stepY) {
            int pixels = 0;
            // Walks from the start pixel in one direction while it stays on the sheet and on frame
            // colour, so the count stops at the first pixel that is not frame.
            for (int px = fromX, py = fromY; px >= 0 && py >= 0 && px < picture.width() &&
                                             py < picture.height() && picture.at(px, py) == frame;
                 px += stepX, py += stepY) {
                ++pixels;
            }
            return pixels;
        };
        const int middleX = (cells.left + cells.right) / 2;
        const int middleY = (cells.top + cells.bottom) / 2;
        // Starts one pixel left of the cells at the middle of the left side; the other three sides
        // must match it.
        const int border = thickness(x - 1, middleY, -1, 0);
        EXPECT_GE(border, 1);
        EXPECT_EQ(thickness(cells.right, middleY, 1, 0), border);
        EXPECT_EQ(thickness(middleX, y - 1, 0, -1), border);
        EXPECT_EQ(thickness(middleX, cells.bottom, 0, 1), border);
        // The frame's outer box: the cells plus border on each side.
        const Box framed{x - border, y - border, cells.right + border, cells.bottom + border};
        // Whatever is in the frame's box besides the cells is the frame.
        for (int py = framed.top; py < framed.bottom; ++py) {
            for (int px = framed.left; px < framed.right; ++px) {
                ASSERT_TRUE(cells.holds(px, py) || picture.at(px, py) == frame) << px << ", " << py;
            }
        }
        // The number: ink under the frame, within the next row's top, as the font draws it.
        const Box band{framed.left, framed.bottom, framed.right, framed.bottom + 10 * cell + 10};
        const Box number = boxAround(picture, band, ink);
        // The ink's height divided by the font's rows gives the scale the sheet drew at, and that
        // scale's drawing of level + 1 must match pixel for pixel.
        const int scale = (number.bottom - number.top) / DigitFont::kRows;
        ASSERT_GE(scale, 1);
        const PixelBuffer expected = drawn(level + 1, scale);
        ASSERT_EQ(number.right - number.left, expected.width());
        for (int py = 0; py < expected.height(); ++py) {
            for (int px = 0; px < expected.width(); ++px) {
                ASSERT_EQ(picture.at(number.left + px, number.top + py) == ink,
                          expected.at(px, py) == kInk);
            }
        }
        // Compares doubled centres, so the number's centre may sit at most half a pixel from the
        // cells' centre, which allows for an odd difference in widths.
        EXPECT_LE(std::abs((number.left + number.right) - (cells.left + cells.right)), 1);
        // Frame and number boxes are kept so that the final sweep can skip them.
        known.insert(known.end(), {framed, number});
    }
    // Every pixel outside all known boxes must be canvas background, so nothing stray is drawn
    // between pictures or around them.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool inKnown =
                std::any_of(known.begin(), known.end(), [&](Box box) { return box.holds(x, y); });
            if (!inKnown) {
                ASSERT_EQ(picture.at(x, y), PixelImage::pack(kCanvasBackground)) << x << ", " << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CellSizes, LevelSheetDrawing, testing::Values(1, 2, 8, 13));

TEST(LevelSheet, PutsSevenLevelsInARowAndNoMoreRowsThanNeeded) {
    for (const int cell : {1, 8, 32}) {
        SCOPED_TRACE(cell);
        const LevelSheet seven(7, cell);
        const LevelSheet twentyOne(21, cell);
        for (int level = 0; level < 21; ++level) {
            const auto [x, y] = twentyOne.pictureOrigin(level);
            // level % 7 is the level's place in its row; each level must share the x of the
            // first-row level in that place.
            const auto [firstX, firstY] = twentyOne.pictureOrigin(level % 7);
            EXPECT_EQ(x, firstX) << level;
            if (level % 7 > 0) {
                const auto [leftX, leftY] = twentyOne.pictureOrigin(level - 1);
                EXPECT_EQ(y, leftY) << level;
                // Strictly past the left neighbour's last cell column, which leaves at least one
                // pixel between their cell areas.
                EXPECT_GT(x, leftX + 31 * cell) << level;
            } else if (level > 0) {
                // The first level of each row starts below the whole picture of the level seven
                // before it.
                EXPECT_GT(y, twentyOne.pictureOrigin(level - 7).y + 40 * cell) << level;
            }
        }
        // Three rows of seven are as wide as one row, so width follows the pictures per row, not
        // the number of rows.
        EXPECT_EQ(twentyOne.width(), seven.width());
        // 15 levels need three rows, as 21 do, while 14 need only two.
        EXPECT_EQ(LevelSheet(15, cell).height(), twentyOne.height());
        EXPECT_LT(LevelSheet(14, cell).height(), twentyOne.height());
        EXPECT_LT(LevelSheet(1, cell).width(), LevelSheet(2, cell).width());
        const auto [lastX, lastY] = twentyOne.pictureOrigin(20);
        // The sheet keeps margin past the last picture's right and bottom edges.
        EXPECT_GT(twentyOne.width(), lastX + 31 * cell);
        EXPECT_GT(twentyOne.height(), lastY + 40 * cell);
    }
    // A sheet of zero levels is refused.
    EXPECT_THROW(LevelSheet(0, 8), std::invalid_argument);
}

}  // namespace
