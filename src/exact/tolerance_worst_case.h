#pragma once

#include "exact/insulated_pair.h"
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

// The same about conductors with insulations of their own. Each insulation moves with its
// conductor, concentric; the diameter tolerance changes the conductor's diameter and its
// insulation keeps its outer diameter, to which it is extruded. The set holds only the cables
// that can be built: insulations that overlap neither each other nor the sheath, touching at
// most, as a laid-up pair in a tight screen cannot push its conductors into each other.
struct InsulatedToleranceSet {
    InsulatedPairGeometry nominal;
    double offset = 0.0;
    double diameter = 0.0;
};

// One geometry of the set, as its displacements from the nominal centres and its radii.
struct ToleranceArgument {
    double dx1 = 0.0, dy1 = 0.0, dx2 = 0.0, dy2 = 0.0; // metre
    double radius1 = 0.0, radius2 = 0.0;               // metre
};

// The geometry of a set at an argument.
TwoConductorGeometry GeometryAt(const ToleranceSet& set, const ToleranceArgument& argument);
InsulatedPairGeometry GeometryAt(const InsulatedToleranceSet& set, const ToleranceArgument& argument);

// The extreme of a quantity over the set and the geometry that gives it.
struct ToleranceExtreme {
    double value = 0.0;
    ToleranceArgument argument;
};

struct ToleranceWorstCase {
    // The largest strongest field on the conductors (V/m; with insulations, in them), on which
    // conductor and where.
    ToleranceExtreme field;
    Conductor conductor = Conductor::Positive;
    SurfacePoint point;
    // With insulations of their own: the largest strongest field in the filler, where discharges
    // start, and where it lies.
    std::optional<ToleranceExtreme> fillerField;
    FillerPoint fillerPoint;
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

// What keeps a set of insulated conductors whose nominal geometry is sound (see FaultOf for it)
// from being solved, in this order: a tolerance that is not finite or negative, a diameter that
// could vanish, a conductor that could fill its insulation (the positive one first), which would
// leave it bare to touch the other or the sheath. The cables of the set touch at most.
std::optional<ToleranceFault> FaultOf(const InsulatedToleranceSet& set);

// Throws InsulationError for a nominal geometry with a fault, ToleranceError for a set with one.
void ValidateToleranceSet(const InsulatedToleranceSet& set);

// The worst cases over a set of insulated conductors, and besides them the strongest field in
// the filler; the field on the conductors is the field in their insulations. The quantities grow
// as the conductors come towards each other and the sheath, so that their extremes lie where the
// constraints of the set hold: the search climbs its faces in their own coordinates
// (ToleranceFaces: each conductor on its offset's circle or where it touches the sheath, or the
// pair touching, one conductor's angle along its arc and the other's turn about it), each
// conductor also taken back towards its nominal place, from the best samples of the two faces
// best for each extreme, as over bare conductors but in up to four sweeps at each scale. Every
// point it visits can be built; it compares full solutions, each impedance's extremes are its
// own (the vacuum capacitances change with the geometry too), and the capacitances' and
// impedances' lie at the diameters' bounds (each grows with either conductor, the insulations'
// outer diameters kept). Checked against a dense brute force over what can be built and against
// the same search run to convergence, it finds every extreme to 1e-6 (the least capacitance and
// the largest Zdiff, with a conductor inside its offset, to 3e-8; the others to the last digit).
ToleranceWorstCase FindWorstCase(const InsulatedToleranceSet& set);

} // namespace pairfield
