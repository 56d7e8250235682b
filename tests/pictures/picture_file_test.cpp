/*
 * Checks that a picture's format follows from its name alone, and that one paint callback can be
 * encoded as either PNG or SVG.
 */
#include "pictures/picture_encoding.h"

#include <gtest/gtest.h>

namespace pairfield {

namespace {

TEST(PictureFile, TheNameDecidesTheFormat)
{
    EXPECT_EQ(PictureFormatOf("map.png"), PictureFormat::Png);
    EXPECT_EQ(PictureFormatOf("MAP.PNG"), PictureFormat::Png);
    EXPECT_EQ(PictureFormatOf("-"), PictureFormat::Png);
    EXPECT_EQ(PictureFormatOf("/dev/full"), PictureFormat::Png);
    // The dot belongs to the directory, so the name has no extension and gets PNG, as "-" does.
    EXPECT_EQ(PictureFormatOf("a.b/map"), PictureFormat::Png);
    EXPECT_EQ(PictureFormatOf("report.svg"), PictureFormat::Svg);
    EXPECT_EQ(PictureFormatOf("map.jpg"), std::nullopt);
    // Only the last extension counts, and an unknown one gives no format instead of falling back
    // to PNG.
    EXPECT_EQ(PictureFormatOf("map.png.txt"), std::nullopt);
    EXPECT_EQ(PictureFormatOf(""), std::nullopt);
}

TEST(PictureFile, EncodesPngAndSvg)
{
    const auto paint = [](QPainter& painter) {
        painter.fillRect(QRect(0, 0, 20, 10), Qt::red);
        painter.drawText(QPoint(2, 9), "1,25·10⁻³");
    };
    const std::string png = EncodePicture(PictureFormat::Png, QSize(40, 20), paint);
    const std::string svg = EncodePicture(PictureFormat::Svg, QSize(40, 20), paint);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    // The drawn text must stay searchable characters in the SVG, not become outlines.
    EXPECT_NE(svg.find("1,25·10⁻³"), std::string::npos);
}

} // namespace

} // namespace pairfield
