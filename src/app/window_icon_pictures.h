#pragma once

#include <cstdint>
#include <span>

namespace pairfield {

// The application's icon as X11 carries it in _NET_WM_ICON, made at build time from the same
// pictures as ApplicationIcon(): MAINICON at 32 x 32, then the renderings of 48, 64, 128 and
// 256 pixels; each picture its width, its height and its pixels row by row as 0xAARRGGBB.
std::span<const std::uint32_t> WindowIconPictures();

} // namespace pairfield
