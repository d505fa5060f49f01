#pragma once

#include "colour.h"
#include "level_store.h"
#include "pixel_image.h"

namespace qlb {

// A level drawn small into any image, as the strip of every level shows it: each cell a square of
// cellSize × cellSize pixels in its kind's colour, a value that is no kind as Empty, row 0 at the
// top. The image must hold 31 · cellSize by 40 · cellSize pixels.
class LevelPicture {
  public:
    LevelPicture(Colour background, int cellSize) : background_(background), cellSize_(cellSize) {}

    int width() const { return LevelStore::kColumns * cellSize_; }
    int height() const { return LevelStore::kRows * cellSize_; }

    void draw(const LevelStore& store, int level, PixelImage image) const;
    void drawCell(const LevelStore& store, int level, int row, int column, PixelImage image) const;

  private:
    void fillCell(PixelImage image, int row, int column, std::uint32_t pixel) const;

    Colour background_;
    int cellSize_;
};

}  // namespace qlb
