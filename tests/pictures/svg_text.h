#pragma once

#include "pictures/picture_file.h"

#include <QByteArray>
#include <QPainter>
#include <QSize>

#include <functional>

namespace pairfield {

// What a picture's SVG holds, drawn as the command writes it: its texts can be looked for.
inline QByteArray SvgText(QSize size, const std::function<void(QPainter&)>& paint)
{
    return QByteArray::fromStdString(EncodePicture(PictureFormat::Svg, size, paint));
}

} // namespace pairfield
