/*
 * Runs the same paint callback on a raster image or an SVG generator and returns the finished
 * file's bytes.
 */
#include "pictures/picture_encoding.h"

#include "pictures/png_encoding.h"

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>

namespace pairfield {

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
        // The painter is destroyed before the generator, which ends the painting, so the buffer
        // holds the whole document once this block closes.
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

} // namespace pairfield
