/*
 * Chooses a picture's format from the text of its path alone, without opening the file.
 */
#include "pictures/picture_file.h"

#include <cstring>
#include <strings.h>

namespace pairfield {

namespace {

bool EndsWith(const std::string& path, const char* extension)
{
    const std::size_t length = std::strlen(extension);
    // A bare extension is no match.
    return path.size() > length && strncasecmp(path.c_str() + path.size() - length, extension, length) == 0;
}

} // namespace

std::optional<PictureFormat> PictureFormatOf(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    const std::size_t name = path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1;
    // The search starts after the name's first character, so "out/.svg" counts as having no
    // extension and takes PNG.
    const bool hasExtension = path.find('.', name + 1) != std::string::npos;
    if (path == "-" || !hasExtension || EndsWith(path, ".png"))
        return PictureFormat::Png;
    if (EndsWith(path, ".svg"))
        return PictureFormat::Svg;
    return std::nullopt;
}

} // namespace pairfield
