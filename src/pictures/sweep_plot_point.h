#pragma once

#include <optional>

namespace pairfield {

// What a sweep's plot shows of the line at one point: the differential mode's attenuation and its
// parts, dB/100 m, and the magnitudes of both modes' characteristic impedances, ohm.
struct SweepPlotLine {
    double attenuation = 0.0;
    double conductorAttenuation = 0.0;
    double sheathAttenuation = 0.0;
    double dielectricAttenuation = 0.0;
    double differentialImpedance = 0.0;
    double commonImpedance = 0.0;
};

// What a sweep's plot shows of one point; nothing where a part has no result there.
struct SweepPlotPoint {
    double input = 0.0;                // the swept input, in its unit (mm, V or none)
    std::optional<double> modelField;  // the window's field at point 1, V/mm
    std::optional<double> exactField;  // the exact field at point 1, V/mm
    std::optional<double> strongest;   // the exact strongest field on the conductors, V/mm
    bool strongestAtPointOne = true;   // whether that is point 1
    std::optional<double> capacitance; // exact, pF/m
    std::optional<double> impedance;   // exact Zdiff, ohm
    std::optional<SweepPlotLine> line; // where the cable is a line at the point
};

} // namespace pairfield
