#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "colour.h"
#include "kind_colours.h"
#include "level_store.h"
#include "pixel_image.h"

namespace qlb {

// A level drawn small into any image, as the strip of every level shows it: each cell a square of
// cellSize × cellSize pixels in its kind's colour, a value that is no kind as Empty, row 0 at the
// top. The image must hold 31 · cellSize by 40 · cellSize pixels.
class LevelPicture {
  public:
    LevelPicture(Colour background, int cellSize);

    int width() const { return LevelStore::kColumns * cellSize_; }
    int height() const { return LevelStore::kRows * cellSize_; }

    void draw(const LevelStore& store, int level, PixelImage image) const;
    void drawCell(const LevelStore& store, int level, int row, int column, PixelImage image) const;

  private:
    void fillCell(PixelImage image, int row, int column, std::uint32_t pixel) const;
    void checkRoom(const PixelImage& image) const;
    // A value that is no kind takes Empty's pixel.
    std::uint32_t pixelOf(CellKind kind) const {
        return KindColours::has(kind) ? pixels_[static_cast<std::size_t>(kind)] : pixels_[0];
    }

    // Packed once: a stroke draws its cells one at a time.
    std::array<std::uint32_t, 4> pixels_;
    int cellSize_;
};

}  // namespace qlb
