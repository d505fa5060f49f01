/*
 * Draws a level's cells as solid squares into a caller's PixelImage, whole or one cell at a time.
 * The constructor packs the four kinds' pixels once from KindColours for the given background.
 * Both draw paths check the image's size, then fill squares from row · cellSize and column ·
 * cellSize.
 */
#include "level_picture.h"

#include <algorithm>
#include <stdexcept>

#include "kind_colours.h"

namespace qlb {

LevelPicture::LevelPicture(Colour background, int cellSize) : cellSize_(cellSize) {
    const KindColours colours(background);
    // kEmpty to kStrong fills all four entries of pixels_.
    for (CellKind kind = kEmpty; kind <= kStrong; ++kind) {
        pixels_[static_cast<std::size_t>(kind)] = PixelImage::pack(colours[kind]);
    }
}

void LevelPicture::checkRoom(const PixelImage& image) const {
    // Checked even for one cell, so drawCell into too small an image throws.
    if (image.width < width() || image.height < height()) {
        throw std::invalid_argument("the image is too small for a level's picture");
    }
}

void LevelPicture::fillCell(PixelImage image, int row, int column, std::uint32_t pixel) const {
    // With cellSize 4, row 2 and column 3, the square starts 8 lines down and 12 pixels in.
    std::uint32_t* line = image.pixels + row * cellSize_ * image.stride + column * cellSize_;
    for (int y = 0; y < cellSize_; ++y, line += image.stride) {
        std::fill_n(line, cellSize_, pixel);
    }
}

void LevelPicture::draw(const LevelStore& store, int level, PixelImage image) const {
    checkRoom(image);
    for (int row = 0; row < LevelStore::kRows; ++row) {
        for (int column = 0; column < LevelStore::kColumns; ++column) {
            // store.get throws std::out_of_range for a level outside the slots.
            fillCell(image, row, column, pixelOf(store.get(level, row, column)));
        }
    }
}

void LevelPicture::drawCell(const LevelStore& store, int level, int row, int column,
                            PixelImage image) const {
    checkRoom(image);
    fillCell(image, row, column, pixelOf(store.get(level, row, column)));
}

}  // namespace qlb
