#pragma once

#include <vector>

namespace pairfield {

// An axis of a plot: a range of values on a span of pixels, linear or logarithmic.
struct PlotAxis {
    double low = 0;
    double high = 1;
    double from = 0; // px of `low`
    double to = 1;   // px of `high`
    bool logarithmic = false;

    // The pixel of a value.
    double At(double value) const;

    // Round values to mark on it: 1, 2 or 5 times a power of ten apart, or decades (every
    // so many of them, where there are many), about six in all.
    std::vector<double> Ticks() const;
};

// A linear range that holds the values, from 0 if `fromZero` and they are all positive,
// with a margin, widened where they are all alike.
PlotAxis RangeOf(double least, double most, bool fromZero);

} // namespace pairfield
