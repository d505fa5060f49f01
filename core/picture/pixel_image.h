#pragma once

#include <cstddef>
#include <cstdint>

#include "colour.h"

namespace qlb {

// Pixels in memory that a toolkit's image owns: one 32-bit word each, 0xffRRGGBB, row after
// row, `stride` words apart.
struct PixelImage {
    std::uint32_t* pixels;
    int width;
    int height;
    std::ptrdiff_t stride;

    static constexpr std::uint32_t pack(Colour colour) {
        return 0xff000000u | static_cast<std::uint32_t>(colour.red) << 16 |
               static_cast<std::uint32_t>(colour.green) << 8 | colour.blue;
    }
};

}  // namespace qlb
