#pragma once

#include "exact/surface_field.h"

namespace pairfield {

// What is wrong with a geometry that the exact solution does not accept, as a value: what, on
// which conductor, and the numbers involved, for its caller to word in its user's language.
struct GeometryFault {
    enum class Kind {
        NotFinite,               // an input is not a finite number
        RadiusNotPositive,       // `conductor`'s `radius`
        SpacingNotPositive,      // of a symmetric pair: `distance`, the spacing 2d
        SheathRadiusNotPositive, // `sheathRadius`
        PermittivityNotPositive, // `permittivity`
        PermittivityBelowOne,    // `permittivity`, positive: a wave faster than light
        // The conductors touch or overlap: the `distance` between their centres is not more than
        // `radius`, the sum of their radii.
        ConductorsTouch,
        // `conductor` touches or crosses the sheath: the `distance` of its centre from the sheath's
        // centre plus its `radius` is not less than `sheathRadius`.
        ConductorTouchesSheath,
    };
    Kind kind = Kind::NotFinite;
    Conductor conductor = Conductor::Positive;
    double distance = 0.0; // metre
    double radius = 0.0;   // metre
    double sheathRadius = 0.0;
    double permittivity = 0.0;
};

// Whether the conductors touch each other or the sheath, which insulations of their own may let
// them do.
inline bool Touching(const GeometryFault& fault)
{
    return fault.kind == GeometryFault::Kind::ConductorsTouch ||
           fault.kind == GeometryFault::Kind::ConductorTouchesSheath;
}

} // namespace pairfield
