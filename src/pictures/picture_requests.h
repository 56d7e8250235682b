#pragma once

#include "report/number_style.h"

#include "cable/cable_inputs.h"
#include "cable/cable_solution.h"
#include "cable/sweep_request.h"
#include "pictures/sweep_plot_curves.h"

namespace pairfield {

// The cross-section as a picture: the sheath and the conductors (and their insulations, with
// the filler around them), |E| of the exact solution in viridis colours with its legend in
// V/mm, equipotentials every U/20, point 1 and the strongest fields marked (the filler's too), a millimetre scale, and
// the numbers that matter underneath. When the pair, or a conductor, would be too small to see, an inset shows it
// enlarged. Numbers are written with the given decimal style, texts in the user's language.
struct FieldMapRequest {
    const CableTexts& texts;
    const CableSolution& solution; // with its exact solution, of one dielectric or with insulations
    NumberStyle style;
    bool logarithmic = false; // the colours on a logarithmic scale of |E|
};

// What a sweep's plot is drawn from.
struct SweepPlotRequest {
    const CableTexts& cable; // the inputs as typed
    const SweepRequest& sweep;
    const SweepPlotCurves& curves;
    NumberStyle style;
};

} // namespace pairfield
