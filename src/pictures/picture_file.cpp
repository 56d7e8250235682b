#include "pictures/picture_file.h"

#include "pictures/png_encoding.h"

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>

#include <cstring>
#include <strings.h>

namespace pairfield {

namespace {

bool EndsWith(const std::string& path, const char* extension)
{
    const std::size_t length = std::strlen(extension);
    return path.size() > length && strncasecmp(path.c_str() + path.size() - length, extension, length) == 0;
}

} // namespace

std::string EncodePicture(PictureFormat format, QSize size, const std::function<void(QPainter&)>& paint)
{
    if (format == PictureFormat::Png) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            paint(painter);
        }
        return PngOf(image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(96);
        QPainter painter(&svg);
        paint(painter);
    }
    return bytes.toStdString();
}

std::optional<PictureFormat> PictureFormatOf(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    const std::size_t name = path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1;
    const bool hasExtension = path.find('.', name + 1) != std::string::npos;
    if (path == "-" || !hasExtension || EndsWith(path, ".png"))
        return PictureFormat::Png;
    if (EndsWith(path, ".svg"))
        return PictureFormat::Svg;
    return std::nullopt;
}

} // namespace pairfield
