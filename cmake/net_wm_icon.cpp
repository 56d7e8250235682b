// Writes the application's icon as X11 carries it in a window's _NET_WM_ICON property, for
// the program to send as it stands: each picture its width, its height and its pixels, row
// by row, each 0xAARRGGBB. Run by the build (cmake/icons.cmake), so that the program decodes
// no picture when it starts.
//   net_wm_icon OUTPUT.cpp PICTURE...
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: net_wm_icon OUTPUT.cpp PICTURE...\n");
        return 2;
    }
    QByteArray words;
    qsizetype count = 0;
    auto add = [&](quint32 word) {
        words += QByteArray::number(word, 16).prepend("0x") + (++count % 8 ? ", " : ",\n    ");
    };
    for (int i = 2; i < argc; ++i) {
        const QImage picture = QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_ARGB32);
        if (picture.isNull()) {
            std::fprintf(stderr, "net_wm_icon: cannot read %s\n", argv[i]);
            return 1;
        }
        add(quint32(picture.width()));
        add(quint32(picture.height()));
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                add(picture.pixel(x, y));
    }
    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    output.write("// Made by cmake/net_wm_icon.cpp from the icon's pictures; not to be edited.\n"
                 "#include \"app/window_icon_pictures.h\"\n\n"
                 "namespace pairfield {\n\n"
                 "namespace {\n\n"
                 "constexpr std::uint32_t kPictures[] = {\n    " +
                 words +
                 "};\n\n"
                 "} // namespace\n\n"
                 "std::span<const std::uint32_t> WindowIconPictures()\n{\n    return kPictures;\n}\n\n"
                 "} // namespace pairfield\n");
    return output.error() == QFile::NoError ? 0 : 1;
}
