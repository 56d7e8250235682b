#pragma once

#include "pictures/picture_style.h"

#include <QColor>
#include <QPointF>
#include <QRect>

namespace pairfield {

// The picture's layout, px: the cross-section in a square, the legend to its right, the
// titles above it, the scale and the figures below it; insets in the square's right corners.
namespace field_map_layout {
using namespace picture_style;
constexpr int kPlot = 800;
constexpr int kLeft = 40;
constexpr int kTop = 96;
constexpr int kWidth = kLeft + kPlot + 180;
constexpr int kHeight = kTop + kPlot + 144;
constexpr int kMargin = 8;          // between the sheath and the square's edge, and around insets
constexpr int kInset = 300;         // an inset's side
constexpr double kSmallPair = 100;  // a pair narrower than this is shown in an inset too
constexpr double kSmallDisc = 12;   // so is a conductor of a smaller radius,
constexpr double kSmallStress = 30; // and a high-field region narrower than this;
constexpr double kSmallGap = 16;    // a gap narrower than this is enlarged once more,
constexpr double kGapShown = 96;    // to this width
constexpr int kLegendLeft = kLeft + kPlot + 40;
constexpr int kLegendTop = kTop + 60;
constexpr int kLegendWidth = 26;
constexpr int kLegendHeight = kPlot - 160;
constexpr int kMarkerRadius = 8;
// The rows of text: above the square the title, the inputs and the real cable's line; below
// it the scale bar and the figures that matter.
constexpr int kTextWidth = kWidth - 2 * kLeft;
constexpr QRect kTitleRow(kLeft, 14, kTextWidth, 32);
constexpr QRect kInputsRow(kLeft, 46, kTextWidth, 24);
constexpr QRect kRealCableRow(kLeft, 70, kTextWidth, 22);
constexpr QPointF kScaleBar(kLeft + 10, kTop + kPlot + 36);
constexpr QRect kFiguresBlock(kLeft, kTop + kPlot + 56, kTextWidth, 84);
const QColor kMetal(0xc8, 0xc8, 0xc8);
} // namespace field_map_layout

} // namespace pairfield
