/*
 * Draws non-negative whole numbers into a pixel image from a 3 × 5 bitmap for each digit, each
 * square scale × scale pixels. width() and draw() both go through digitsOf, so a negative number
 * throws std::invalid_argument in either. draw checks that the whole number fits before writing
 * any pixel.
 */
#include "digit_font.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace qlb {

namespace {

// Each digit's rows from the top, a set bit a square, the leftmost square the highest bit.
constexpr std::array<std::array<std::uint8_t, DigitFont::kRows>, 10> kGlyphs = {{
    {0b111, 0b101, 0b101, 0b101, 0b111},  // 0
    {0b010, 0b110, 0b010, 0b010, 0b111},  // 1
    {0b111, 0b001, 0b111, 0b100, 0b111},  // 2
    {0b111, 0b001, 0b111, 0b001, 0b111},  // 3
    {0b101, 0b101, 0b111, 0b001, 0b001},  // 4
    {0b111, 0b100, 0b111, 0b001, 0b111},  // 5
    {0b111, 0b100, 0b111, 0b101, 0b111},  // 6
    {0b111, 0b001, 0b010, 0b010, 0b010},  // 7
    {0b111, 0b101, 0b111, 0b101, 0b111},  // 8
    {0b111, 0b101, 0b111, 0b001, 0b111},  // 9
}};

std::string digitsOf(int number) {
    if (number < 0) {
        throw std::invalid_argument("the digit font draws no sign");
    }
    return std::to_string(number);
}

}  // namespace

int DigitFont::width(int number) const {
    const auto digits = static_cast<int>(digitsOf(number).size());
    // Each digit takes kColumns squares plus one of gap, less the gap after the last: 12 at scale
    // 2 gives (2 · 4 − 1) · 2 = 14 pixels.
    return (digits * (kColumns + 1) - 1) * scale_;
}

void DigitFont::draw(int number, int x, int y, std::uint32_t pixel, PixelImage image) const {
    // Checked up front, so a number that does not fit leaves the image untouched.
    if (x < 0 || y < 0 || x + width(number) > image.width || y + height() > image.height) {
        throw std::invalid_argument("the image has no room for the number " +
                                    std::to_string(number));
    }
    for (const char digit : digitsOf(number)) {
        // std::to_string of a non-negative number gives only '0' to '9', so this is 0 to 9.
        drawDigit(digit - '0', x, y, pixel, image);
        // Moves on by three squares and one of gap.
        x += (kColumns + 1) * scale_;
    }
}

void DigitFont::drawDigit(int digit, int x, int y, std::uint32_t pixel, PixelImage image) const {
    const auto& glyph = kGlyphs[static_cast<std::size_t>(digit)];
    for (int row = 0; row < kRows * scale_; ++row) {
        // stride counts uint32_t pixels, since pixels is a uint32_t pointer.
        std::uint32_t* line = image.pixels + (y + row) * image.stride + x;
        // Each glyph row repeats for scale_ pixel rows: at scale 3, pixel rows 0 to 2 use glyph
        // row 0.
        const std::uint8_t bits = glyph[static_cast<std::size_t>(row / scale_)];
        for (int column = 0; column < kColumns; ++column) {
            // The leftmost square is bit kColumns − 1, mask 0b100.
            if (bits & (1u << (kColumns - 1 - column))) {
                std::fill_n(line + column * scale_, scale_, pixel);
            }
        }
    }
}

}  // namespace qlb
