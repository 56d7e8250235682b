#pragma once

#include "pictures/picture_file.h"

#include <QPainter>
#include <QSize>

#include <functional>
#include <string>

namespace pairfield {

// Paints a picture of this size (px) and gives the bytes of its file in this format.
std::string EncodePicture(PictureFormat format, QSize size, const std::function<void(QPainter&)>& paint);

} // namespace pairfield
