#pragma once

#include <cstdint>

namespace qlb {

// A 24-bit RGB colour. Aligned as one 32-bit word, so that a colour kept across the per-point
// calls of a redraw is stored and read back whole: stored byte by byte and read as a word, it
// stalled every bar of a redraw (bench/README.md).
struct alignas(4) Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Colour&, const Colour&) = default;
};

}  // namespace qlb
