#pragma once

#include "exact/surface_field.h"
#include "exact/two_conductor_basis.h"
#include "exact/two_conductor_geometry.h"

#include <cstddef>
#include <vector>

namespace pairfield {

// The Maxwell capacitance matrix per metre, F/m: the charges are Q1 = c11 V1 + c12 V2 and
// Q2 = c21 V1 + c22 V2 with the sheath at 0.
struct CapacitanceMatrix {
    double c11 = 0.0;
    double c12 = 0.0;
    double c21 = 0.0;
    double c22 = 0.0;
};

// The exact electrostatic field of two round conductors of any radii and positions in a round
// sheath. The potential is a sum of functions harmonic in the insulation and zero on the
// sheath (TwoConductorBasis); a least-squares fit on both conductors gives their coefficients
// for conductor 1 at 1 V and conductor 2 at 0, and for the reverse, in one factorisation. The
// conductors' charges in the two give the capacitance matrix, and the differential mode
// (+U/2, -U/2) is their combination. The number of multipoles is raised until the boundary
// residual shows a relative accuracy of 1e-10 in every capacitance and their sums (by Green's
// reciprocity the charge a residual potential moves is the integral of the residual times the
// normal field of the other solution) and in the differential mode's potential and field on the
// conductors; a geometry for which even the most terms leave it above 1e-9 is refused.
class ExactTwoConductors {
public:
    static constexpr double kPromisedAccuracy = 1e-9;

    // Solves; throws ExactError for a geometry ValidateGeometry refuses or that the series
    // cannot resolve to the promised accuracy.
    explicit ExactTwoConductors(const TwoConductorGeometry& geometry);
    // With exactly this many multipoles in each family, whatever accuracy they reach.
    ExactTwoConductors(const TwoConductorGeometry& geometry, std::size_t multipoles);

    const TwoConductorGeometry& Geometry() const { return geometry_; }

    // Symmetric: c12 and c21 are the mean of the two fitted values, which differ by about the
    // accuracy.
    const CapacitanceMatrix& Maxwell() const { return maxwell_; }

    // The differential mode. Anywhere in the plane: inside a conductor its potential and no
    // field, beyond the sheath 0.
    double Potential(double x, double y) const;
    FieldVector Field(double x, double y) const;
    // |E| on a conductor's surface at an angle from its point facing the other conductor's
    // centre, counter-clockwise positive.
    double ConductorField(Conductor conductor, double angle) const;
    // |E| on the sheath at the polar angle of the point (0 on the positive x axis).
    double SheathField(double angle) const;
    // The strongest field on each conductor and on the sheath, with angles in (-pi, pi].
    const SurfacePoint& ConductorMaximum(Conductor conductor) const { return conductorMaximum_[Index(conductor)]; }
    const SurfacePoint& SheathMaximum() const { return sheathMaximum_; }

    std::size_t Multipoles() const { return basis_.Multipoles(); }
    // The relative accuracy the boundary residual shows, in the capacitances and the field.
    double Accuracy() const { return accuracy_; }

private:
    struct Fit;
    static int Index(Conductor conductor) { return conductor == Conductor::Positive ? 0 : 1; }
    static Fit FitBoundary(const TwoConductorBasis& basis);
    void Adopt(Fit fit);
    Site SiteOf(double x, double y) const;    // from the nearer conductor's centre, in sheath radii
    std::complex<double> Facing(int k) const; // unit vector from conductor k towards the other's centre
    FieldVector FieldAnywhere(Site site) const;

    TwoConductorGeometry geometry_;
    TwoConductorBasis basis_;
    std::vector<double> coefficients_; // of the differential mode, volt
    CapacitanceMatrix maxwell_;
    double accuracy_ = 0.0;
    SurfacePoint conductorMaximum_[2];
    SurfacePoint sheathMaximum_;
};

} // namespace pairfield
