#pragma once

#include <functional>
#include <vector>

namespace pairfield {

// Where a smooth function of the angle on a boundary is largest, and its value there.
struct AngleMaximum {
    double angle = 0.0; // radian
    double value = 0.0;
};

// The largest of values[k], sampled at angles first + k * step, refined by Brent's search
// between the samples beside it (clipped to [first, last]) down to 1e-8 radian.
AngleMaximum RefineMaximum(const std::vector<double>& values, double first, double last,
                           const std::function<double(double)>& function);

// A maximum found within 1e-5 radian of an end where the boundary is symmetric, and so the field
// flat: rounding alone decides between the end and points that near it, and the end is the
// answer when its field comes within 1e-12 of the one found.
AngleMaximum AtEndWhenFlat(AngleMaximum found, double first, double last,
                           const std::function<double(double)>& function);

// The same round a whole circle, from samples at increasing angles spread over one turn (not
// necessarily evenly), searched between the neighbours of every local maximum of the samples
// within a quarter of the largest; the angle found is in (-pi, pi].
AngleMaximum RefinePeriodicMaximum(const std::vector<double>& angles, const std::vector<double>& values,
                                   const std::function<double(double)>& function);

} // namespace pairfield
