#pragma once

#include "cli/cable_solution.h"
#include "cli/study_options.h"

#include <optional>

namespace pairfield {

// What the insulation allows, from its dielectric strength and the strongest exact field.
struct InsulationLimits {
    // E_mean / E_max, E_mean the mean field of the most stressed gap of the nominal geometry:
    // the larger of U / (2d - 2r) between the conductors and (U / 2) / (R - d - r) between a
    // conductor and the sheath.
    double utilisation = 0.0;
    // |U| E_strength / (K E_max), volt: the largest voltage the insulation then allows; and the
    // same with the worst field over the tolerances, when they were asked for and solved.
    double maxVoltage = 0.0;
    std::optional<double> worstMaxVoltage;
};

// Nothing without --strength, without an exact solution, or without a field (U = 0).
std::optional<InsulationLimits> InsulationLimitsOf(const CableSolution& solution, const StudyOptions& options);

} // namespace pairfield
