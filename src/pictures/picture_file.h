#pragma once

#include <optional>
#include <string>

namespace pairfield {

enum class PictureFormat { Png, Svg };

// The format a picture's file name asks for by its extension, in any letter case: ".png" or
// ".svg"; a name without one (a device, a pipe) and "-", a PNG on standard output, take PNG.
// Nothing for any other extension.
std::optional<PictureFormat> PictureFormatOf(const std::string& path);

} // namespace pairfield
