/*
 * Paints a picture wholly in memory, as PNG or SVG by the file name, and only then opens the
 * target and writes the bytes through OutputFile. A painting that throws therefore leaves an
 * existing file untouched. Once the file is open, a failed write or close removes it if it is a
 * regular file.
 */
#include "cli/picture_file.h"

#include "cli/command_error.h"
#include "cli/command_text.h"
#include "cli/output_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QSvgGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pairfield {

namespace {

bool EndsWith(const std::string& path, const char* extension)
{
    const std::size_t length = std::strlen(extension);
    // The path must be longer than the extension, which also keeps the subtraction from running
    // below zero.
    return path.size() > length && strncasecmp(path.c_str() + path.size() - length, extension, length) == 0;
}

QByteArray Encoded(PictureFormat format, QSize size, const std::function<void(QPainter&)>& paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == PictureFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(96);
        // Declared after the generator and so destroyed before it: the drawing is ended and the
        // document complete before the bytes are returned.
        QPainter painter(&svg);
        paint(painter);
    } else {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is encoded.
            QPainter painter(&image);
            paint(painter);
        }
        QImageWriter(&buffer, "png").write(image);
    }
    return bytes;
}

} // namespace

std::optional<PictureFormat> PictureFormatOf(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    const std::size_t name = path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1;
    // The search starts past the name's first character, so the dots in "out.d/map" and ".map" do
    // not count as extensions.
    const bool hasExtension = path.find('.', name + 1) != std::string::npos;
    if (path == "-" || !hasExtension || EndsWith(path, ".png"))
        return PictureFormat::Png;
    if (EndsWith(path, ".svg"))
        return PictureFormat::Svg;
    return std::nullopt;
}

void WritePicture(const std::string& path, QSize size, const std::function<void(QPainter&)>& paint,
                  const std::string& what)
{
    // An extension that PictureFormatOf does not know becomes PNG here; a caller that wants to
    // refuse it has to ask beforehand.
    const QByteArray bytes = Encoded(PictureFormatOf(path).value_or(PictureFormat::Png), size, paint);
    const std::string_view data(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (path == "-") {
        OutputFile(STDOUT_FILENO, CommandText::tr("standard output").toStdString()).Write(data);
        return;
    }
    // Opened by its bytes as given, so that no decoding of the name can change where it goes.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0)
        throw CommandError::Failure(
            Format(CommandText::tr("cannot write %1 to '%2': %3"), {what, path, std::strerror(errno)}));
    struct stat status {};
    // Learnt while the descriptor is open, for use after it is closed.
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    try {
        OutputFile(descriptor, "'" + path + "'").Write(data);
    } catch (const CommandError& error) {
        ::close(descriptor);
        if (regular) // a half-written picture is no picture; a device or pipe stays as it is
            ::unlink(path.c_str());
        // The inner message already names the file, so the two read "cannot write the map: cannot
        // write to 'x.png': …".
        throw CommandError::Failure(Format(CommandText::tr("cannot write %1: %2"), {what, error.Message()}));
    }
    // Some file systems report a failed write only at the close, so its result counts as well.
    if (::close(descriptor) != 0) {
        // Kept at once, because unlink may overwrite errno.
        const int reason = errno;
        if (regular)
            ::unlink(path.c_str());
        throw CommandError::Failure(
            Format(CommandText::tr("cannot write %1 to '%2': %3"), {what, path, std::strerror(reason)}));
    }
}

} // namespace pairfield
