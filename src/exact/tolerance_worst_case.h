#pragma once

#include "exact/surface_field.h"
#include "exact/two_conductor_geometry.h"

namespace pairfield {

// A nominal geometry and its manufacturing tolerances: each conductor's centre anywhere within
// `offset` (metre) of its nominal position, and each diameter anywhere within +-`diameter`
// (metre) of its nominal value, independently.
struct ToleranceSet {
    TwoConductorGeometry nominal;
    double offset = 0.0;
    double diameter = 0.0;
};

// One geometry of the set, as its displacements from the nominal centres and its radii.
struct ToleranceArgument {
    double dx1 = 0.0, dy1 = 0.0, dx2 = 0.0, dy2 = 0.0; // metre
    double radius1 = 0.0, radius2 = 0.0;               // metre
    TwoConductorGeometry geometry;
};

// The extreme of a quantity over the set and the geometry that gives it.
struct ToleranceExtreme {
    double value = 0.0;
    ToleranceArgument argument;
};

struct ToleranceWorstCase {
    // The largest strongest field on the conductors (V/m), on which conductor and where.
    ToleranceExtreme field;
    Conductor conductor = Conductor::Positive;
    SurfacePoint point;
    // The working capacitance (F/m), the differential and the common impedance (ohm).
    ToleranceExtreme smallestCapacitance, largestCapacitance;
    ToleranceExtreme smallestDifferentialImpedance, largestDifferentialImpedance;
    ToleranceExtreme smallestCommonImpedance, largestCommonImpedance;
};

// Throws ExactError, with the numbers, for a set that holds an invalid geometry: conductors
// that could touch each other or the sheath, or a diameter that could vanish.
void ValidateToleranceSet(const ToleranceSet& set);

// The worst cases over the whole set, each found by a local search on the product of the two
// discs and the two diameter intervals from the most promising of a few starts on the set's
// boundary (conductors pushed towards each other, towards the sheath, diameters at their
// bounds) and at its nominal point.
ToleranceWorstCase FindWorstCase(const ToleranceSet& set);

} // namespace pairfield
