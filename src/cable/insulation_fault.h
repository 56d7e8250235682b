#pragma once

#include "exact/insulated_pair_geometry.h"
#include "exact/surface_field.h"

#include <optional>

namespace pairfield {

// What is wrong with the insulations of a cable whose conductors each have one, as a value for
// the reports to word in the user's language, with the numbers involved. The bare conductors'
// own faults (a radius, the sheath, εr) are GeometryFault's.
struct InsulationFault {
    enum class Kind {
        // `permittivity` of the negative conductor's insulation, or of the filler (`filler`), is
        // below 1: a wave faster than light.
        PermittivityBelowOne,
        // `conductor`'s `radius` is larger than its insulation's outer `insulationRadius`.
        ConductorLargerThanInsulation,
        // `conductor`'s insulation crosses the sheath: the `distance` of its centre from the
        // sheath's centre plus `insulationRadius` is more than `sheathRadius`.
        InsulationCrossesSheath,
        // The insulations overlap: the `distance` between the centres is less than
        // `insulationRadius`, the sum of their outer radii.
        InsulationsOverlap,
    };
    Kind kind = Kind::PermittivityBelowOne;
    Conductor conductor = Conductor::Positive;
    bool filler = false;
    double distance = 0.0; // metre
    double radius = 0.0;
    double insulationRadius = 0.0;
    double sheathRadius = 0.0;
    double permittivity = 0.0;
};

// The first thing wrong with the insulations, in the order the exact solution checks them
// (ValidateGeometry), which accepts insulations touching each other or the sheath; nothing when
// they are right.
std::optional<InsulationFault> InsulationFaultOf(const InsulatedPairGeometry& geometry);

} // namespace pairfield
