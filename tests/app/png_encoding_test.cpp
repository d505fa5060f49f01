#include "png_encoding.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <stdexcept>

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

TEST(PngEncoding, AReaderGetsBackEveryPixel) {
    // Rows the same as the one above and rows that differ, in turn, in an odd width.
    PixelBuffer stripes(37, 23, 0xff76808c);
    for (int y = 0; y < stripes.height(); ++y) {
        for (int x = 0; x < stripes.width(); ++x) {
            if ((y / 3) % 2 == 1 && (x + y / 3) % 4 != 0) {
                stripes.image().pixels[y * stripes.width() + x] = 0xff000000u | (x * 0x10203u);
            }
        }
    }
    expectSamePixels(stripes);
    expectSamePixels(PixelBuffer(1, 1, 0xffffff00));
    // All 256 colours a picture may have, the last new one in the last pixel.
    PixelBuffer full(16, 16, 0);
    for (int i = 0; i < 256; ++i) {
        full.image().pixels[i] = 0xff000000u | static_cast<std::uint32_t>(i * 0x010101);
    }
    expectSamePixels(full);
}

TEST(PngEncoding, RefusesAPictureOfMoreColoursOrOfNoPixel) {
    PixelBuffer tooMany(257, 1, 0);
    for (int i = 0; i < 257; ++i) {
        tooMany.image().pixels[i] = 0xff000000u | static_cast<std::uint32_t>(i);
    }
    EXPECT_THROW(pngBytes(tooMany), std::invalid_argument);
    EXPECT_THROW(pngBytes(PixelBuffer(0, 5, 0)), std::invalid_argument);
}

}  // namespace
}  // namespace qlb
