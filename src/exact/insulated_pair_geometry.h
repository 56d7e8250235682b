#pragma once

#include "exact/two_conductor_geometry.h"

namespace pairfield {

// A round conductor in a concentric round insulation of its own that moves with it: the
// insulation's outer radius (at least the conductor's) and its relative permittivity.
struct InsulatedConductor {
    RoundConductor conductor;
    double insulationRadius = 0.0; // a, metre
    double permittivity = 0.0;     // er of the insulation
};

// Two insulated conductors inside an earthed round sheath of radius R centred at the origin;
// the rest of the sheath's interior is the filler. Conductor 1 ("positive") is at +U/2 in the
// differential mode, conductor 2 ("negative") at -U/2. The insulations may touch each other and
// the sheath.
struct InsulatedPairGeometry {
    InsulatedConductor positive;
    InsulatedConductor negative;
    double sheathRadius = 0.0;       // R, metre
    double voltage = 0.0;            // U, volt
    double fillerPermittivity = 0.0; // er of the filler
};

// Throws ExactError naming the first thing wrong, with the numbers: a value that is not finite,
// a radius, sheath radius or permittivity that is not positive, a conductor larger than its
// insulation, insulations that overlap, an insulation that crosses the sheath.
void ValidateGeometry(const InsulatedPairGeometry& geometry);

// The two conductors without their insulations, in one dielectric of this permittivity.
TwoConductorGeometry BareConductors(const InsulatedPairGeometry& geometry, double permittivity);

// Whether the cable has one dielectric only: each insulation is either as thin as nothing or of
// the filler's permittivity.
bool IsHomogeneous(const InsulatedPairGeometry& geometry);

} // namespace pairfield
