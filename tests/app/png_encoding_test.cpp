#include "png_encoding.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace qlb {
namespace {

QImage decoded(const std::string& png) {
    const QImage image = QImage::fromData(
        QByteArray::fromRawData(png.data(), static_cast<qsizetype>(png.size())), "PNG");
    return image.convertToFormat(QImage::Format_RGB32);
}

void expectSamePixels(const PixelBuffer& picture) {
    const QImage image = decoded(pngBytes(picture));
    ASSERT_FALSE(image.isNull()) << "the PNG reader refused the bytes";
    ASSERT_EQ(image.width(), picture.width());
    ASSERT_EQ(image.height(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ASSERT_EQ(image.pixel(x, y), picture.at(x, y)) << x << ", " << y;
        }
    }
}

// Bands of three rows, each row the same as the one above within a band, the colours taken in
// turn along the bands: all of them when there are pixels enough.
PixelBuffer pictureOf(int colours, int width, int height) {
    PixelBuffer picture(width, height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int colour = (x + y / 3 * width) % colours;
            picture.image().pixels[y * width + x] =
                0xff000000u | static_cast<std::uint32_t>(colour * 0x010101);
        }
    }
    return picture;
}

TEST(PngEncoding, AReaderGetsBackEveryPixelInAsFewBitsAsTheColoursNeed) {
    // Each number of colours on either side of the steps from 1 to 2, 4 and 8 bits a pixel, in
    // widths that fill a row's last byte and that do not.
    const struct {
        int colours;
        int bits;
    } cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 4}, {16, 4}, {17, 8}, {256, 8}};
    constexpr int kHeight = 23;
    constexpr std::size_t kBitDepthAt = 24;  // after the signature and the header's length,
                                             // type, width and height
    for (const auto [colours, bits] : cases) {
        for (const int width : {1, 7, 8, 37}) {
            SCOPED_TRACE(std::to_string(colours) + " colours, " + std::to_string(width) + " wide");
            const PixelBuffer picture = pictureOf(colours, width, kHeight);
            expectSamePixels(picture);
            if (width * ((kHeight + 2) / 3) >= colours) {
                EXPECT_EQ(pngBytes(picture)[kBitDepthAt], bits);
            }
        }
    }
}

TEST(PngEncoding, APictureAddedInBandsIsTheSameFile) {
    const PixelBuffer whole = pictureOf(5, 37, 23);
    PngEncoder encoder(37);
    // Bands that start within a run of repeated rows and at one, and bands of a single row.
    const struct {
        int top;
        int height;
    } bands[] = {{0, 4}, {4, 1}, {5, 1}, {6, 10}, {16, 7}};
    for (const auto& [top, height] : bands) {
        PixelBuffer band(37, height, 0);
        std::copy_n(whole.row(top), 37 * height, band.image().pixels);
        encoder.add(band);
    }
    EXPECT_EQ(encoder.bytes(), pngBytes(whole));
}

TEST(PngEncoding, RefusesAPictureOfMoreColoursOrOfNoPixel) {
    PixelBuffer tooMany(257, 1, 0);
    for (int i = 0; i < 257; ++i) {
        tooMany.image().pixels[i] = 0xff000000u | static_cast<std::uint32_t>(i);
    }
    EXPECT_THROW(pngBytes(tooMany), std::invalid_argument);
    EXPECT_THROW(pngBytes(PixelBuffer(0, 5, 0)), std::invalid_argument);
    EXPECT_THROW(pngBytes(PixelBuffer(5, 0, 0)), std::invalid_argument);
    PngEncoder encoder(5);
    EXPECT_THROW(encoder.add(PixelBuffer(4, 1, 0)), std::invalid_argument);
}

}  // namespace
}  // namespace qlb
