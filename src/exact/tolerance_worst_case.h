#pragma once

#include "exact/surface_field.h"
#include "exact/tolerance_fault.h"
#include "exact/two_conductor_geometry.h"

#include <optional>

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

// What keeps a set whose nominal geometry is sound (see FaultOf for a geometry) from being
// solved, in this order: a tolerance that is not finite or negative, a diameter that could
// vanish, conductors that could touch each other, a conductor that could touch the sheath (the
// positive one first). Nothing for a set every geometry of which the exact solution accepts.
std::optional<ToleranceFault> FaultOf(const ToleranceSet& set);

// Throws GeometryError for a nominal geometry with a fault, ToleranceError for a set with one.
void ValidateToleranceSet(const ToleranceSet& set);

// The worst cases over the whole set. Each is found by a local search (each coordinate in turn,
// a step either way and the vertex of the parabola through the three values) from the best of
// the set's edge points with the conductors pushed towards each other, apart, away from the
// sheath's centre or across and the diameters at their bounds (the field's from the best two),
// and then solved in full: found to 1e-6 of the extreme, checked against a dense brute force.
// The search compares solutions of fewer terms; the capacitances only where the field is not
// wanted, at their monotone diameters' bounds; and of two edge points that mirror each other
// in a set symmetric in the x axis, one.
ToleranceWorstCase FindWorstCase(const ToleranceSet& set);

} // namespace pairfield
