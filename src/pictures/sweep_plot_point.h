#pragma once

#include <optional>

namespace pairfield {

// What a sweep's plot shows of one point; nothing where a part has no result there.
struct SweepPlotPoint {
    double input = 0.0;                // the swept input, in its unit (mm, V or none)
    std::optional<double> modelField;  // the window's field at point 1, V/mm
    std::optional<double> exactField;  // the exact field at point 1, V/mm
    std::optional<double> strongest;   // the exact strongest field on the conductors, V/mm
    bool strongestAtPointOne = true;   // whether that is point 1
    std::optional<double> capacitance; // exact, pF/m
    std::optional<double> impedance;   // exact Zdiff, ohm
};

} // namespace pairfield
