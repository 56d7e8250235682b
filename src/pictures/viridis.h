#pragma once

#include <QColor>

namespace pairfield {

// The colour of a value on the viridis scale: 0 dark blue, 1 yellow; outside [0, 1] clamped.
QColor Viridis(double fraction);

} // namespace pairfield
