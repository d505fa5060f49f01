/*
 * Tests LevelPicture, which paints a level from a LevelStore into a PixelImage with one square per
 * cell, and BrickCount, which counts a level's bricks by kind. The picture tests draw into a
 * Canvas larger than the picture and prefilled with kUntouched, so any pixel written outside the
 * picture's area, or at a wrong row stride, is caught.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "brick_count.h"
#include "level_picture.h"
#include "level_store.h"

using namespace qlb;

namespace {

constexpr Colour kBackground{212, 208, 200};
// A fill value the tests compare against to find pixels that no drawing wrote.
constexpr std::uint32_t kUntouched = 0x12345678;

// An image wider than the picture, so that a stroke past the picture's edge or a wrong stride
// shows in the margin.
struct Canvas {
    static constexpr int kCell = 2;
    // Five columns and three rows of margin beyond the 31 by 40 cells of two pixels each.
    static constexpr int kWidth = 31 * kCell + 5;
    static constexpr int kHeight = 40 * kCell + 3;
    std::vector<std::uint32_t> pixels =
        std::vector<std::uint32_t>(static_cast<std::size_t>(kWidth * kHeight), kUntouched);

    // The stride equals kWidth, so pixel (x, y) sits at y * kWidth + x, just as at reads it.
    PixelImage image() { return {pixels.data(), kWidth, kHeight, kWidth}; }
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y * kWidth + x)];
    }
    // Every pixel of the cell's square holds pixel.
    void expectCell(int row, int column, std::uint32_t pixel) const {
        for (int y = row * kCell; y < (row + 1) * kCell; ++y) {
            for (int x = column * kCell; x < (column + 1) * kCell; ++x) {
                ASSERT_EQ(at(x, y), pixel) << "row " << row << ", column " << column;
            }
        }
    }
};

TEST(LevelPicture, DrawsEachCellAsASquareInItsKindsColourAndAForeignValueAsEmpty) {
    LevelStore store;
    store.set(3, 0, 0, kSolid);
    store.set(3, 39, 30, kStrong);
    store.set(3, 10, 7, kExplosive);
    store.set(3, 20, 20, 9);
    store.set(3, 40, 31, kSolid);  // beyond the used area: never drawn
    Canvas canvas;
    const LevelPicture picture(kBackground, Canvas::kCell);
    picture.draw(store, 3, canvas.image());
    canvas.expectCell(0, 0, 0xffffffff);
    canvas.expectCell(39, 30, 0xff00ffff);
    canvas.expectCell(10, 7, 0xffffff00);
    // 9 has no kind of its own and is painted in the background colour, like an empty cell.
    canvas.expectCell(20, 20, PixelImage::pack(kBackground));
    canvas.expectCell(5, 5, PixelImage::pack(kBackground));
    for (int y = 0; y < Canvas::kHeight; ++y) {
        for (int x = 0; x < Canvas::kWidth; ++x) {
            // Outside the picture's width and height, the margin must keep its fill.
            if (x >= picture.width() || y >= picture.height()) {
                ASSERT_EQ(canvas.at(x, y), kUntouched) << x << ", " << y;
            }
        }
    }
}

TEST(LevelPicture, DrawingOneCellChangesOnlyItsSquare) {
    LevelStore store;
    Canvas canvas;
    const LevelPicture picture(kBackground, Canvas::kCell);
    picture.draw(store, 0, canvas.image());
    // Snapshot taken after a full draw, so the count below sees only what drawCell writes.
    const std::vector<std::uint32_t> before = canvas.pixels;
    store.set(0, 7, 30, kStrong);
    picture.drawCell(store, 0, 7, 30, canvas.image());
    canvas.expectCell(7, 30, 0xff00ffff);
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        changed += before[i] != canvas.pixels[i] ? 1 : 0;
    }
    // Exactly one square of kCell by kCell pixels, 4 here, may change.
    EXPECT_EQ(changed, Canvas::kCell * Canvas::kCell);
}

TEST(LevelPicture, RefusesAnImageTooSmallForThePicture) {
    std::vector<std::uint32_t> pixels(61 * 80);
    const LevelPicture picture(kBackground, 2);
    // 61 pixels is one short of the 62 that 31 columns of two pixels need.
    EXPECT_THROW(picture.draw(LevelStore(), 0, {pixels.data(), 61, 80, 61}), std::invalid_argument);
}

TEST(BrickCount, CountsTheBricksOfEachKindAndNothingElse) {
    LevelStore store;
    store.set(1, 0, 0, kSolid);
    store.set(1, 0, 1, kSolid);
    store.set(1, 39, 30, kStrong);
    store.set(1, 2, 2, kExplosive);
    store.set(1, 3, 3, -4);
    store.set(1, 40, 0, kSolid);  // beyond the used area
    store.set(2, 0, 0, kSolid);   // another level
    // The out-of-area Solid, the foreign -4 and level 2's cell are left out, and the kinds are
    // listed Solid, Explosive, Strong whatever their counts.
    EXPECT_EQ(BrickCount::of(store, 1).text(), "2 Solid, 1 Explosive, 1 Strong");
    EXPECT_EQ(BrickCount::of(store, 0).text(), "0 Solid, 0 Explosive, 0 Strong");
}

}  // namespace
