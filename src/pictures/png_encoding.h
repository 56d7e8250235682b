#pragma once

#include <QImage>

#include <string>

namespace pairfield {

// The bytes of a PNG file (ISO/IEC 15948) of an opaque image (Format_RGB32), 8-bit RGB with
// its resolution, encoded on every processor: each row's filter is chosen, and the deflate
// stream compressed in pieces, in parallel. The bytes depend on the image alone, not on the
// processors.
std::string PngOf(const QImage& image);

} // namespace pairfield
