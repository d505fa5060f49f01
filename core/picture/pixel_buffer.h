#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "pixel_image.h"

namespace qlb {

// A picture's pixels owned by itself, for drawing without a toolkit: one word each, 0xffRRGGBB,
// row after row.
class PixelBuffer {
  public:
    PixelBuffer(int width, int height, std::uint32_t fill)
        : width_(width),
          height_(height),
          pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    // The pixels to draw into.
    PixelImage image() { return {pixels_.data(), width_, height_, width_}; }
    const std::uint32_t* row(int y) const {
        return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_;
    }
    std::uint32_t at(int x, int y) const { return row(y)[x]; }
    void fill(std::uint32_t pixel) { std::fill(pixels_.begin(), pixels_.end(), pixel); }

  private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace qlb
