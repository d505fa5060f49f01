/*
 * Paints one level as solid squares of cellSize pixels into a caller's PixelImage. kindPixels
 * packs the four kinds' colours, derived from the background, once per call. pixelOf maps a cell's
 * value to one of those pixels, and fillCell writes the square row by row, stepping by the image's
 * stride so the image may be part of a larger buffer. draw paints every cell and drawCell repaints
 * one; both refuse images smaller than width() by height().
 */
#include "level_picture.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "kind_colours.h"

namespace qlb {

namespace {

// The four kinds' pixels, anything else taking Empty's.
std::array<std::uint32_t, 4> kindPixels(Colour background) {
    const KindColours colours(background);
    return {PixelImage::pack(colours[kEmpty]), PixelImage::pack(colours[kSolid]),
            PixelImage::pack(colours[kExplosive]), PixelImage::pack(colours[kStrong])};
}

std::uint32_t pixelOf(const std::array<std::uint32_t, 4>& pixels, CellKind kind) {
    // The kind's value is the array index, and any value outside kEmpty to kStrong takes
    // pixels[0].
    return kind >= kEmpty && kind <= kStrong ? pixels[static_cast<std::size_t>(kind)] : pixels[0];
}

}  // namespace

void LevelPicture::fillCell(PixelImage image, int row, int column, std::uint32_t pixel) const {
    // The square's top-left pixel. With cellSize 4 and stride 200, row 2 column 3 starts 2·4·200 +
    // 3·4 = 1612 pixels in.
    std::uint32_t* line = image.pixels + row * cellSize_ * image.stride + column * cellSize_;
    for (int y = 0; y < cellSize_; ++y, line += image.stride) {
        std::fill_n(line, cellSize_, pixel);
    }
}

void LevelPicture::draw(const LevelStore& store, int level, PixelImage image) const {
    // The whole picture must fit even though only cells are written, so a size check here covers
    // every fillCell below.
    if (image.width < width() || image.height < height()) {
        throw std::invalid_argument("the image is too small for a level's picture");
    }
    const std::array<std::uint32_t, 4> pixels = kindPixels(background_);
    for (int row = 0; row < LevelStore::kRows; ++row) {
        for (int column = 0; column < LevelStore::kColumns; ++column) {
            fillCell(image, row, column, pixelOf(pixels, store.get(level, row, column)));
        }
    }
}

void LevelPicture::drawCell(const LevelStore& store, int level, int row, int column,
                            PixelImage image) const {
    if (image.width < width() || image.height < height()) {
        throw std::invalid_argument("the image is too small for a level's picture");
    }
    // store.get is evaluated before fillCell runs, so an index it rejects throws with no pixel
    // written.
    fillCell(image, row, column, pixelOf(kindPixels(background_), store.get(level, row, column)));
}

}  // namespace qlb
