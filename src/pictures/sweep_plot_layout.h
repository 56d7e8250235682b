#pragma once

#include "pictures/picture_style.h"
#include "pictures/sweep_plot_columns.h"

#include <QColor>
#include <QRect>
#include <QRectF>

namespace pairfield {

// The plot's layout, px: the titles, then the two panels one above the other, the axis names
// beside them; the legends inside the panels.
namespace sweep_plot_layout {
using namespace picture_style;
constexpr int kHeight = 930;
constexpr int kFieldTop = 96;
constexpr int kFieldBottom = 520;
constexpr int kLineTop = 590;
constexpr int kLineBottom = 810;
constexpr QRectF kFieldPanel(kLeft, kFieldTop, kRight - kLeft, kFieldBottom - kFieldTop);
constexpr QRectF kLinePanel(kLeft, kLineTop, kRight - kLeft, kLineBottom - kLineTop);
// The rows of text above the panels: the title, the inputs, the real cable's line.
constexpr QRect kTitleRow(kLeft, 14, kRight - kLeft, 32);
constexpr QRect kInputsRow(kLeft, 46, kRight - kLeft, 24);
constexpr QRect kRealCableRow(kLeft, 70, kRight - kLeft, 20);
const QColor kGrid(0xdd, 0xdd, 0xdd);
const QColor kWindowColour(0xe6, 0x8a, 0x00);
const QColor kAtPointOneColour(0x1f, 0x5f, 0xbf);
const QColor kStrongestColour(0xd0, 0x20, 0x20);
const QColor kCapacitanceColour(0x2a, 0x9d, 0x3f);
const QColor kImpedanceColour(0x7b, 0x3f, 0xb0);
} // namespace sweep_plot_layout

} // namespace pairfield
