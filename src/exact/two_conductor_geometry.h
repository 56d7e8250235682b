#pragma once

#include "exact/geometry_fault.h"
#include "exact/pair_geometry.h"

#include <optional>

namespace pairfield {

// A round conductor: its radius and the position of its centre, metre.
struct RoundConductor {
    double radius = 0.0;
    double x = 0.0;
    double y = 0.0;
};

// Two round conductors of any radii and positions inside an earthed round sheath of radius R
// centred at the origin, in one insulation of relative permittivity er. Conductor 1 ("positive",
// nominally at (-d, 0)) is at +U/2 in the differential mode, conductor 2 ("negative", nominally
// at (+d, 0)) at -U/2.
struct TwoConductorGeometry {
    RoundConductor positive;
    RoundConductor negative;
    double sheathRadius = 0.0; // R, metre
    double voltage = 0.0;      // U, volt
    double permittivity = 0.0; // er
};

inline const RoundConductor& ConductorOf(const TwoConductorGeometry& geometry, Conductor conductor)
{
    return conductor == Conductor::Positive ? geometry.positive : geometry.negative;
}

// The symmetric pair as two conductors: radius r at (-d, 0) and (+d, 0).
TwoConductorGeometry AsTwoConductors(const PairGeometry& pair);

// Whether the geometry is exactly the symmetric pair (equal radii, centres at (-d, 0) and (+d, 0)).
bool IsSymmetricPair(const TwoConductorGeometry& geometry);

// The first thing wrong with the geometry, in this order: a value that is not finite, a radius
// (the positive conductor's first), the sheath radius or the permittivity that is not positive,
// a relative permittivity below 1 (a wave faster than light),
// conductors that touch or overlap, a conductor that touches or crosses the sheath (the positive
// one first). Nothing for a geometry the exact solution accepts. Touching surfaces are told by
// differences, so that no rounding of a sum can let them through.
std::optional<GeometryFault> FaultOf(const TwoConductorGeometry& geometry);
// The same for the symmetric pair, whose spacing must also be positive (the conductor at -d is
// the positive one); the spacing is told after the radius.
std::optional<GeometryFault> FaultOf(const PairGeometry& pair);

// Throw GeometryError with the fault, if there is one.
void ValidateGeometry(const TwoConductorGeometry& geometry);
void ValidateGeometry(const PairGeometry& pair);

// Whether the point (metre) lies in the insulation: inside the sheath and outside both conductors.
bool InInsulation(const TwoConductorGeometry& geometry, double x, double y);

} // namespace pairfield
