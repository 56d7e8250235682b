#include "pictures/png_encoding.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>

namespace pairfield {

namespace {

// What a PNG reader makes of the file is the image, pixel for pixel, with its resolution: for
// an image of one row, and for one whose rows fill many of the pieces compressed apart, with
// flat parts, gradients in both directions and noise, which each of the five filters suits.
TEST(PngEncoding, ReadsBackAsTheImage)
{
    std::uint32_t noise = 12345;
    const auto next = [&] { return noise = noise * 1664525u + 1013904223u; };
    for (const QSize size : {QSize(7, 1), QSize(1020, 1040)}) {
        SCOPED_TRACE(size.width());
        QImage image(size, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(2000);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y,
                               y % 200 < 50    ? qRgb(255, 255, 255)
                               : y % 200 < 100 ? qRgb(x % 256, y % 256, (x + y) % 256)
                               : y % 200 < 150 ? qRgb(255 - x % 256, 30, y % 256)
                                               : qRgb(next() >> 24, next() >> 24, next() >> 24));
        const std::string png = PngOf(image);
        QImage read;
        ASSERT_TRUE(read.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "png"));
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image);
        EXPECT_EQ(read.dotsPerMeterX(), 3780);
        EXPECT_EQ(read.dotsPerMeterY(), 2000);
    }
}

} // namespace

} // namespace pairfield
