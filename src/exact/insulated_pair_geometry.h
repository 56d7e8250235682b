#pragma once

#include "exact/insulation_fault.h"
#include "exact/two_conductor_geometry.h"

#include <optional>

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

inline const InsulatedConductor& InsulatedConductorOf(const InsulatedPairGeometry& geometry, Conductor conductor)
{
    return conductor == Conductor::Positive ? geometry.positive : geometry.negative;
}

// The first thing wrong with the geometry, in this order: a value that is not finite, the bare
// conductors' radii or the sheath radius not positive; a relative permittivity below 1 (the
// filler's, then the positive conductor's insulation's); a conductor larger than its insulation
// or an insulation crossing the sheath (the positive conductor's first); insulations that
// overlap; bare conductors that touch each other or the sheath. Nothing for a geometry the exact
// solution accepts, insulations touching each other or the sheath among them. Touching is told
// by differences, so that no rounding of a sum can let an overlap through.
std::optional<InsulationFault> FaultOf(const InsulatedPairGeometry& geometry);

// Throws InsulationError with the fault, if there is one.
void ValidateGeometry(const InsulatedPairGeometry& geometry);

// The two conductors without their insulations, in one dielectric of this permittivity.
TwoConductorGeometry BareConductors(const InsulatedPairGeometry& geometry, double permittivity);

// Whether the cable has one dielectric only: each insulation is either as thin as nothing or of
// the filler's permittivity.
bool IsHomogeneous(const InsulatedPairGeometry& geometry);

} // namespace pairfield
