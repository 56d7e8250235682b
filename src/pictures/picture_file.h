#pragma once

#include <QPainter>
#include <QSize>

#include <functional>
#include <optional>
#include <string>

namespace pairfield {

enum class PictureFormat { Png, Svg };

// The format a picture's file name asks for by its extension, in any letter case: ".png" or
// ".svg"; a name without one (a device, a pipe) and "-", a PNG on standard output, take PNG.
// Nothing for any other extension.
std::optional<PictureFormat> PictureFormatOf(const std::string& path);

// Paints a picture of this size (px) and gives the bytes of its file in this format.
std::string EncodePicture(PictureFormat format, QSize size, const std::function<void(QPainter&)>& paint);

} // namespace pairfield
