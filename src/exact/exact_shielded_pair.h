#pragma once

#include "exact/complex_plane.h"
#include "exact/pair_basis.h"
#include "exact/pair_geometry.h"
#include "exact/surface_field.h"

#include <cstddef>
#include <vector>

namespace pairfield {

// The exact electrostatic field of a screened symmetric pair. The potential is a sum of
// functions that are harmonic in the insulation, zero on the sheath and of the pair's
// symmetry (PairBasis); their coefficients and the conductors' potential come from a
// least-squares fit on the positive conductor. The number of multipoles is raised until the
// boundary residual shows a relative accuracy of 1e-10 in the potential and in the field on
// the conductor; a geometry for which even the most terms leave it above 1e-9 is refused.
class ExactShieldedPair {
public:
    static constexpr double kPromisedAccuracy = 1e-9;

    // Solves; throws ExactError for a geometry ValidateGeometry refuses or that the series
    // cannot resolve to the promised accuracy.
    explicit ExactShieldedPair(const PairGeometry& geometry);
    // With exactly this many multipoles, whatever accuracy they reach: how the series converges.
    ExactShieldedPair(const PairGeometry& geometry, std::size_t multipoles);

    const PairGeometry& Geometry() const { return geometry_; }

    // The capacitance of either conductor to the sheath with both at the same potential, F/m:
    // the common mode, solved for its charge alone (its field is not needed).
    static double CommonModeCapacitance(const PairGeometry& geometry);

    double Capacitance() const { return capacitance_; }                // C = Q / U, F/m
    double Charge() const { return capacitance_ * geometry_.voltage; } // Q of the positive conductor, C/m

    // Whether a point lies in the insulation: inside the sheath and outside both conductors.
    bool Inside(double x, double y) const;

    // Anywhere in the plane: inside a conductor its potential and no field, beyond the sheath 0.
    // Both at once cost one sum of the series, as the potential alone does; the field alone
    // leaves out the logarithms.
    PointField PotentialAndField(double x, double y) const;
    double Potential(double x, double y) const;
    FieldVector Field(double x, double y) const;

    // |E| on a conductor's surface at an angle from its point facing the other conductor
    // (0, point 1 on the positive conductor) to its point facing the sheath (pi), either way round.
    double ConductorField(Conductor conductor, double angle) const;
    // |E| on the sheath at the polar angle of the point (0 on the positive x axis).
    double SheathField(double angle) const;

    // The largest field on the conductors' surfaces, as the point on the positive conductor
    // with its angle in [0, pi] (the mirror points share it), and on the sheath, as the point
    // with its polar angle in [pi/2, pi], on the side of the positive conductor.
    const SurfacePoint& ConductorMaximum() const { return conductorMaximum_; }
    const SurfacePoint& SheathMaximum() const { return sheathMaximum_; }

    // The point of the positive conductor's surface at an angle from point 1, and of the sheath at
    // a polar angle, with the field there, placed as the maxima are: exactly at 0 and pi.
    static SurfacePoint OnConductor(const PairGeometry& geometry, double angle, double field);
    static SurfacePoint OnSheath(const PairGeometry& geometry, double angle, double field);

    std::size_t Multipoles() const { return basis_.Multipoles(); }
    // The relative accuracy the boundary residual shows (potential, and field on the conductor).
    double Accuracy() const { return accuracy_; }

private:
    struct Fit;
    static Fit FitBoundary(const PairBasis& basis);
    static Fit BestFit(double halfSpacing, double sheathRadius, PairMode mode, double Fit::*accuracy);
    void Adopt(Fit fit);
    double HalfSpacing() const;               // d / r
    double SheathRadius() const;              // R / r
    Complex Offset(double x, double y) const; // (z + d) / r, as PairBasis takes points
    // The field of the series at a point of the insulation or of its boundary, and of its
    // derivative dF/dzeta there.
    FieldVector FieldAnywhere(double x, double y) const;
    FieldVector FieldOfSlope(Complex slope) const;

    PairGeometry geometry_;
    PairBasis basis_;
    std::vector<double> coefficients_;
    double potentialScale_ = 0.0; // volt per unit of the fitted potential
    double capacitance_ = 0.0;
    double accuracy_ = 0.0;
    SurfacePoint conductorMaximum_;
    SurfacePoint sheathMaximum_;
};

} // namespace pairfield
