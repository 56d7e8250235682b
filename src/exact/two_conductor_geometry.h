#pragma once

#include "exact/pair_geometry.h"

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

// The symmetric pair as two conductors: radius r at (-d, 0) and (+d, 0).
TwoConductorGeometry AsTwoConductors(const PairGeometry& pair);

// Whether the geometry is exactly the symmetric pair (equal radii, centres at (-d, 0) and (+d, 0)).
bool IsSymmetricPair(const TwoConductorGeometry& geometry);

// Throws ExactError naming the first thing wrong, with the numbers: a value that is not finite,
// a radius or a sheath radius that is not positive, a permittivity that is not positive,
// conductors that touch or overlap, a conductor that touches or crosses the sheath.
void ValidateGeometry(const TwoConductorGeometry& geometry);

// Whether the point (metre) lies in the insulation: inside the sheath and outside both conductors.
bool InInsulation(const TwoConductorGeometry& geometry, double x, double y);

} // namespace pairfield
