#pragma once

#include "exact/exact_shielded_pair.h"
#include "exact/exact_two_conductors.h"
#include "exact/surface_field.h"
#include "exact/two_conductor_geometry.h"

#include <optional>

namespace pairfield {

// The exact solution of a screened pair of any geometry, the one type its callers need. The
// symmetric pair (equal radii, centres at (-d, 0) and (+d, 0)) goes to the faster solver for its
// gaps: mostly ExactShieldedPair, which uses its symmetry, with its common mode for the
// capacitances to the sheath; ExactTwoConductors when the conductors are so close that the
// common mode needs many multipoles and the sheath is not close as well. When the one cannot
// resolve the pair, the other is tried. Either way the results keep the pair's symmetry:
// c11 = c22, the negative conductor's strongest point the mirror image of the positive one's in
// x = 0, both with y >= 0, and the sheath's on the positive conductor's side. Every other
// geometry goes to ExactTwoConductors. Both solvers promise a relative accuracy of 1e-9 for gaps
// of at least 1 % of the smaller radius and throw ExactError for a geometry they refuse or cannot
// resolve.
class ScreenedPair {
public:
    static constexpr double kPromisedAccuracy = 1e-9;
    static constexpr double kSpeedOfLight = 299792458.0; // c0, m/s

    explicit ScreenedPair(const TwoConductorGeometry& geometry);

    const TwoConductorGeometry& Geometry() const { return geometry_; }
    // Whether the symmetric pair's own solver gave the solution.
    bool SolvedBySymmetry() const { return symmetric_.has_value(); }

    // Per metre, F/m: the Maxwell matrix (c12 = c21), and the partial capacitances of each
    // conductor to the sheath (K10 = c11 + c12, K20 = c22 + c21) and between them (K12 = -c12).
    const CapacitanceMatrix& Maxwell() const { return maxwell_; }
    double ToSheath(Conductor conductor) const;
    double Between() const { return -maxwell_.c12; }
    // The working capacitance between the conductors with the sheath carrying no net charge
    // (see WorkingCapacitance): the symmetric pair's Q1 / U in the differential mode.
    double Capacitance() const { return capacitance_; }

    // 1 / (v C) of the working capacitance and 1 / (v (Q1 + Q2)) with both conductors at 1 V,
    // ohm, with v = c0 / sqrt(er); and the delay 1 / v, s/m.
    double DifferentialImpedance() const { return Delay() / capacitance_; }
    double CommonImpedance() const { return Delay() / (ToSheath(Conductor::Positive) + ToSheath(Conductor::Negative)); }
    double Delay() const { return std::sqrt(geometry_.permittivity) / kSpeedOfLight; }

    // The differential mode, as ExactTwoConductors gives it: the potential and the field
    // anywhere, |E| on a conductor at an angle from its point facing the other conductor's
    // centre (counter-clockwise) and on the sheath at a polar angle, and the strongest fields
    // with their angles in (-pi, pi]. The potential and the field together cost about what
    // either alone does.
    PointField PotentialAndField(double x, double y) const;
    double Potential(double x, double y) const;
    FieldVector Field(double x, double y) const;
    double ConductorField(Conductor conductor, double angle) const;
    double SheathField(double angle) const;
    const SurfacePoint& ConductorMaximum(Conductor conductor) const;
    const SurfacePoint& SheathMaximum() const;

    // The relative accuracy the boundary residual shows.
    double Accuracy() const;

private:
    void SolveBySymmetry();
    void SolveGenerally();

    TwoConductorGeometry geometry_;
    std::optional<ExactShieldedPair> symmetric_;
    std::optional<ExactTwoConductors> general_;
    CapacitanceMatrix maxwell_;
    double capacitance_ = 0.0;
    SurfacePoint maxima_[3]; // on the positive conductor, the negative one and the sheath
};

} // namespace pairfield
