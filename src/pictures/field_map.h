#pragma once

#include "pictures/picture_requests.h"

#include <QPainter>
#include <QSize>

namespace pairfield {

// The size of the picture, px.
QSize FieldMapSize();

// Paints the map; needs a QGuiApplication (for the fonts).
void PaintFieldMap(QPainter& painter, const FieldMapRequest& request);

} // namespace pairfield
