#pragma once

#include <cstdint>

#include "pixel_image.h"

namespace qlb {

// Numbers drawn without a toolkit's fonts, which need a display: each digit a grid of 3 × 5
// squares of scale × scale pixels, the digits one square apart.
class DigitFont {
  public:
    static constexpr int kColumns = 3;
    static constexpr int kRows = 5;

    explicit DigitFont(int scale) : scale_(scale) {}

    // The size of a number of no sign drawn.
    int width(int number) const;
    int height() const { return kRows * scale_; }

    // Draws number's squares in pixel with its top left at (x, y), leaving the pixels between
    // them as they are; the image must hold it.
    void draw(int number, int x, int y, std::uint32_t pixel, PixelImage image) const;

  private:
    void drawDigit(int digit, int x, int y, std::uint32_t pixel, PixelImage image) const;

    int scale_;
};

}  // namespace qlb
