/*
 * Checks how a file name selects the picture format, and that a paint callback ends up in a real
 * PNG or SVG file. The write test saves the same painting in both formats, reads the files back
 * and looks for format markers. It then makes writing fail and compares the whole error text.
 */
#include "cli/picture_file.h"

#include "cli/command_error.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace pairfield {

namespace {

TEST(PictureFile, TheNameDecidesTheFormat)
{
    EXPECT_EQ(PictureFormatOf("map.png"), PictureFormat::Png);
    EXPECT_EQ(PictureFormatOf("MAP.PNG"), PictureFormat::Png);
    EXPECT_EQ(PictureFormatOf("-"), PictureFormat::Png);
    EXPECT_EQ(PictureFormatOf("/dev/full"), PictureFormat::Png);
    // The dot belongs to the folder, so the name itself has no extension and gets PNG like the
    // names above.
    EXPECT_EQ(PictureFormatOf("a.b/map"), PictureFormat::Png);
    EXPECT_EQ(PictureFormatOf("report.svg"), PictureFormat::Svg);
    EXPECT_EQ(PictureFormatOf("map.jpg"), std::nullopt);
    EXPECT_EQ(PictureFormatOf("map.png.txt"), std::nullopt);
    EXPECT_EQ(PictureFormatOf(""), std::nullopt);
}

TEST(PictureFile, WritesPngAndSvgOrSaysWhyNot)
{
    const auto paint = [](QPainter& painter) {
        painter.fillRect(QRect(0, 0, 20, 10), Qt::red);
        painter.drawText(QPoint(2, 9), "1,25·10⁻³");
    };
    const std::string png = testing::TempDir() + "/picture file.png";
    const std::string svg = testing::TempDir() + "/picture file.svg";
    WritePicture(png, QSize(40, 20), paint, "the map");
    WritePicture(svg, QSize(40, 20), paint, "the map");
    QFile pngFile(QString::fromStdString(png)), svgFile(QString::fromStdString(svg));
    ASSERT_TRUE(pngFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    // The length is given because the signature is binary: the first eight bytes of a PNG file.
    EXPECT_TRUE(pngFile.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
    const QByteArray vector = svgFile.readAll();
    EXPECT_TRUE(vector.contains("<svg"));
    // The SVG must keep the drawn string as text; glyphs turned into outlines would not contain
    // these bytes.
    EXPECT_TRUE(vector.contains("1,25·10⁻³"));
    std::remove(png.c_str());
    std::remove(svg.c_str());

    // On Linux /dev/full opens but refuses the data, while a missing folder fails at opening, so
    // the two messages are worded differently.
    for (const auto& [path, message] :
         {std::pair<std::string, std::string>{
              "/dev/full", "cannot write the map: cannot write to '/dev/full': No space left on device"},
          std::pair<std::string, std::string>{testing::TempDir() + "/no such folder/map.png",
                                              "cannot write the map to '" + testing::TempDir() +
                                                  "/no such folder/map.png': No such file or directory"}}) {
        try {
            WritePicture(path, QSize(40, 20), paint, "the map");
            ADD_FAILURE() << path;
        } catch (const CommandError& error) {
            EXPECT_EQ(error.Status(), ExitStatus::Failed);
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

} // namespace

} // namespace pairfield
