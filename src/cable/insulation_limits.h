#pragma once

#include "cable/cable_solution.h"
#include "cable/study_options.h"

#include <optional>

namespace pairfield {

// What the insulation allows, from its dielectric strength and the strongest exact field.
struct InsulationLimits {
    // E_mean / E_max, E_mean the mean field of the cable's most stressed gap: the larger of U
    // over the gap between the conductors (2d - 2r when they sit at their nominal places) and
    // U / 2 over the narrower gap between a conductor and the sheath (R - d - r). Both of the
    // same cable, so that it is never above 1: the field's mean along a gap is at most its
    // maximum, and that lies on the conductors, or with insulations of their own on an
    // interface or the sheath, E_max then the strongest field in the insulations and the filler.
    double utilisation = 0.0;
    // |U| E_strength / (K E_max), volt: the largest voltage the insulation then allows; and the
    // same with the worst field over the tolerances, when they were asked for and solved. With
    // --filler-strength and a filler, the smaller of what the insulation and the filler allow,
    // each with its own worst field.
    double maxVoltage = 0.0;
    std::optional<double> worstMaxVoltage;
    // With --filler-strength and a filler (insulations of their own): what each allows alone,
    // the filler's field the strongest in it. maxVoltage is the smaller.
    double insulationMaxVoltage = 0.0;
    std::optional<double> fillerMaxVoltage;
    bool FillerLimits() const { return fillerMaxVoltage && *fillerMaxVoltage < insulationMaxVoltage; }
};

// Nothing without --strength, without an exact solution, or without a field (U = 0).
std::optional<InsulationLimits> InsulationLimitsOf(const CableSolution& solution, const StudyOptions& options);

} // namespace pairfield
