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

    // Round values to mark on it, neighbours at least `room` px apart. On a linear scale 1, 2
    // or 5 times a power of ten apart, about six in all. On a logarithmic one every decade,
    // with 2 and 5 times it where there is room, or every 2, 5, 10, 20… decades where there
    // is not; within less than a decade or so, the linear scale's round values.
    std::vector<double> Ticks(double room) const;
};

// A linear range that holds the values, from 0 if `fromZero` and they are all positive,
// with a margin, widened where they are all alike.
PlotAxis RangeOf(double least, double most, bool fromZero);

// A logarithmic range that holds the positive values, with a margin.
PlotAxis LogarithmicRangeOf(double least, double most);

} // namespace pairfield
