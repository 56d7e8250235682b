#pragma once

#include "exact/geometry_fault.h"
#include "exact/surface_field.h"

namespace pairfield {

// What is wrong with a geometry of insulated conductors that the exact solution does not
// accept, as a value: what, on which conductor, and the numbers involved (metre), for its caller
// to word in its user's language.
struct InsulationFault {
    enum class Kind {
        // What the bare conductors have wrong, as the solution in vacuum refuses it (`conductors`):
        // an input that is not finite (any of the geometry's), a radius or the sheath radius that
        // is not positive; conductors that touch each other or the sheath, which insulations at
        // most touching let happen only where they are as thin as nothing.
        Conductors,
        // The relative `permittivity` of `conductor`'s insulation, or of the filler (`filler`), is
        // below 1 (a wave faster than light), zero and negative ones included.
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
    Kind kind = Kind::Conductors;
    GeometryFault conductors{};
    Conductor conductor = Conductor::Positive;
    bool filler = false;
    double distance = 0.0;
    double radius = 0.0;
    double insulationRadius = 0.0;
    double sheathRadius = 0.0;
    double permittivity = 0.0;
};

} // namespace pairfield
