#pragma once

#include "pictures/picture_requests.h"

#include <QPainter>
#include <QSize>

namespace pairfield {

// The size of the plot, px.
QSize SweepPlotSize();

// Two panels over the swept input: above, the window's field at point 1, the exact field there
// and the exact strongest field, V/mm; below, the exact working capacitance (pF/m, left axis)
// and the differential impedance (ohm, right axis). Axes with names and units, a grid, a
// legend, and a mark where the strongest point leaves point 1 (or comes back to it); numbers in
// the given style, texts in the user's language. A sweep of the frequency shows the line
// instead: above, the differential mode's attenuation and its parts (dB/100 m), below, the
// magnitudes of both modes' characteristic impedances (ohm). Needs a QGuiApplication (for the
// fonts).
void PaintSweepPlot(QPainter& painter, const SweepPlotRequest& request);

} // namespace pairfield
