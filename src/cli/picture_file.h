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

// Paints a picture of this size (px) and writes it to exactly this path, or to standard
// output for "-". `what` names the picture in messages ("the map"). Throws CommandError (a
// failure) saying what could not be done and why; a half-written file is removed.
void WritePicture(const std::string& path, QSize size, const std::function<void(QPainter&)>& paint,
                  const std::string& what);

} // namespace pairfield
