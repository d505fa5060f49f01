/*
 * Draws every level's framed picture with its number below, seven to a row, either a band of rows
 * at a time to a handler or whole into one buffer. The banded draw reuses one buffer as tall as a
 * tile plus the gap above it. It draws each tile of a row into that buffer through a view offset
 * from pictureOrigin, then adds a last gap-high strip for the bottom margin. The whole-sheet draw
 * stacks those bands end to end.
 */
#include "level_sheet.h"

#include <algorithm>
#include <stdexcept>

#include "canvas_background.h"

namespace qlb {

namespace {

// The part of image from (x, y) on.
PixelImage partFrom(PixelImage image, int x, int y) {
    // The view keeps the parent's stride, so its rows still step through the full buffer.
    return {image.pixels + y * image.stride + x, image.width - x, image.height - y, image.stride};
}

void fill(PixelImage image, int width, int height, std::uint32_t pixel) {
    for (int y = 0; y < height; ++y) {
        std::fill_n(image.pixels + y * image.stride, width, pixel);
    }
}

int checkedCount(int count) {
    if (count < 1) {
        throw std::invalid_argument("a sheet of levels needs at least one level");
    }
    return count;
}

}  // namespace

// For example, cellSize 8 gives border 2, gap 4 and digit scale 4, while cellSize 2 gives 1, 2 and
// 1 through the minimums.
LevelSheet::LevelSheet(int count, int cellSize)
    : count_(checkedCount(count)),
      border_(std::max(1, cellSize / 4)),
      gap_(std::max(2, cellSize / 2)),
      digitScale_(std::max(1, cellSize / 2)),
      digits_(digitScale_),
      picture_(kCanvasBackground, cellSize) {}

LevelSheet::Point LevelSheet::pictureOrigin(int level) const {
    return {gap_ + level % kColumns * (tileWidth() + gap_) + border_,
            gap_ + level / kColumns * (tileHeight() + gap_) + border_};
}

void LevelSheet::draw(const LevelStore& store, BandHandler take) const {
    const std::uint32_t background = PixelImage::pack(kCanvasBackground);
    // One band's rows drawn again for each: the whole sheet at once would take a few times the
    // memory, and as much more time for the system to hand it over.
    PixelBuffer band(width(), gap_ + tileHeight(), background);
    for (int row = 0; row < rows(); ++row) {
        // The first band is already background from construction; later ones hold the previous
        // row's tiles.
        if (row > 0) {
            band.fill(background);
        }
        // The last row stops at count_: with 10 levels, row 1 draws levels 7 to 9 and leaves the
        // rest background.
        for (int level = row * kColumns; level < std::min(count_, (row + 1) * kColumns); ++level) {
            const Point origin = pictureOrigin(level);
            const int bandTop = row * (tileHeight() + gap_);
            // Subtracting bandTop makes the tile's y come out as gap_ in every band.
            drawTile(store, level,
                     partFrom(band.image(), origin.x - border_, origin.y - border_ - bandTop));
        }
        take(band);
    }
    take(PixelBuffer(width(), gap_, background));
}

PixelBuffer LevelSheet::draw(const LevelStore& store) const {
    PixelBuffer sheet(width(), height(), 0);
    int top = 0;
    draw(store, [&](const PixelBuffer& band) {
        // Both buffers' rows are width() words apart, so each band is copied in one run.
        std::copy_n(band.row(0), band.width() * band.height(),
                    sheet.image().pixels + top * width());
        top += band.height();
    });
    return sheet;
}

void LevelSheet::drawTile(const LevelStore& store, int level, PixelImage image) const {
    // The frame's four sides alone: the picture covers the rest.
    const std::uint32_t frame = PixelImage::pack(kFrameColour);
    fill(image, tileWidth(), border_, frame);
    fill(partFrom(image, 0, border_), border_, picture_.height(), frame);
    fill(partFrom(image, border_ + picture_.width(), border_), border_, picture_.height(), frame);
    fill(partFrom(image, 0, border_ + picture_.height()), tileWidth(), border_, frame);
    picture_.draw(store, level, partFrom(image, border_, border_));
    const int number = level + 1;
    // Centred under the frame, one digit scale below it.
    digits_.draw(number, (tileWidth() - digits_.width(number)) / 2, framedHeight() + digitScale_,
                 PixelImage::pack(kNumberColour), image);
}

}  // namespace qlb
