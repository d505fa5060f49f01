#pragma once

#include <memory>
#include <string>

#include "pixel_buffer.h"

namespace qlb {

// A PNG file made a band of rows at a time, so that a large picture need never be in memory
// whole: each pixel a place in a palette of the picture's colours, in as few bits as they need
// (the level pictures have a handful), small and quick to make from pictures of large squares of
// one colour.
class PngEncoder {
  public:
    explicit PngEncoder(int width);
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;
    ~PngEncoder();

    // Adds the rows of band, as wide as the picture, below those added before. Fails with
    // std::invalid_argument past 256 colours.
    void add(const PixelBuffer& band);
    // The file's bytes, with every row added. Fails with std::invalid_argument without any.
    std::string bytes() const;

  private:
    struct Rows;

    int width_;
    std::unique_ptr<Rows> rows_;
};

// The bytes of a PNG file showing picture, as PngEncoder makes them.
std::string pngBytes(const PixelBuffer& picture);

}  // namespace qlb
