#pragma once

#include <string>

#include "pixel_buffer.h"

namespace qlb {

// The bytes of a PNG file showing picture, as one of its 256 colours at most a pixel (the level
// pictures have a handful): small, and quick to make from pictures of large squares of one
// colour. Fails with std::invalid_argument for a picture of more colours or of no pixel.
std::string pngBytes(const PixelBuffer& picture);

}  // namespace qlb
