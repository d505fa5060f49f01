/*
 * Lays out count level pictures on one sheet as a grid of kColumns tiles. Each tile is a frame
 * border_ pixels wide around a picture, with the level's 1-based number below it, and gap_ pixels
 * separate the tiles and the sheet's edges. Border, gap and digit scale all derive from cellSize.
 * draw fills a new buffer with the canvas background, then for each level finds the picture's
 * origin and gives drawTile the part of the sheet starting at the tile's corner.
 */
#include "level_sheet.h"

#include <algorithm>
#include <stdexcept>

#include "canvas_background.h"

namespace qlb {

namespace {

// The part of image from (x, y) on.
PixelImage partFrom(PixelImage image, int x, int y) {
    // The stride is kept while width and height shrink, so size checks further down see only the
    // room left.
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

// With cellSize 8 this gives border 2, gap 4 and digit scale 4. With cellSize 2 the minimums give
// border 1, gap 2 and digit scale 1.
LevelSheet::LevelSheet(int count, int cellSize)
    : count_(checkedCount(count)),
      border_(std::max(1, cellSize / 4)),
      gap_(std::max(2, cellSize / 2)),
      digitScale_(std::max(1, cellSize / 2)),
      digits_(digitScale_),
      picture_(kCanvasBackground, cellSize) {}

LevelSheet::Point LevelSheet::pictureOrigin(int level) const {
    // The column is level % kColumns and the row is level / kColumns. Level 0 with cellSize 8 is
    // at (4 + 2, 4 + 2) = (6, 6).
    return {gap_ + level % kColumns * (tileWidth() + gap_) + border_,
            gap_ + level / kColumns * (tileHeight() + gap_) + border_};
}

PixelBuffer LevelSheet::draw(const LevelStore& store) const {
    PixelBuffer sheet(width(), height(), PixelImage::pack(kCanvasBackground));
    for (int level = 0; level < count_; ++level) {
        const Point origin = pictureOrigin(level);
        // Stepping back by border_ from the picture's origin gives the tile's own top-left corner.
        drawTile(store, level, partFrom(sheet.image(), origin.x - border_, origin.y - border_));
    }
    return sheet;
}

void LevelSheet::drawTile(const LevelStore& store, int level, PixelImage image) const {
    // The frame colour covers the whole framed area, and the picture drawn over its inside leaves
    // a ring border_ wide.
    fill(image, tileWidth(), framedHeight(), PixelImage::pack(kFrameColour));
    picture_.draw(store, level, partFrom(image, border_, border_));
    const int number = level + 1;
    // The number is centred across the tile and starts digitScale_ pixels below the frame.
    digits_.draw(number, (tileWidth() - digits_.width(number)) / 2, framedHeight() + digitScale_,
                 PixelImage::pack(kNumberColour), image);
}

}  // namespace qlb
