#pragma once

#include "exact/annulus_basis.h"
#include "exact/complex_plane.h"
#include "exact/pair_annulus.h"
#include "exact/surface_field.h"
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

// The working capacitance of the pair, F/m: the capacitance between its conductors with the
// sheath carrying no net charge (the conductors' charges +Q and -Q, as a pair's currents +I and
// -I), C = K12 + K10 K20 / (K10 + K20) with the partial capacitances K10 = c11 + c12,
// K20 = c22 + c21 and K12 = -(c12 + c21) / 2; it is 1 / (S11 - 2 S12 + S22) with S the
// inverse of the Maxwell matrix, and (c11 - c12) / 2 for a symmetric pair.
double WorkingCapacitance(const CapacitanceMatrix& maxwell);

// The exact electrostatic field of two round conductors of any radii and positions in a round
// sheath. A Moebius map makes two of the three boundaries concentric circles (PairAnnulus), in
// whose annulus their whole field is known in closed form; the third boundary's field is a sum of
// functions that vanish on both circles (AnnulusBasis). A least-squares fit on the third
// boundary gives their coefficients for conductor 1 at 1 V and conductor 2 at 0, and for the
// reverse, in one factorisation. The charges follow in closed form, and the differential mode
// (+U/2, -U/2) is the combination of the two. The number of terms is raised until the residual
// on the third boundary bounds the relative error of every capacitance and their sums, of the
// field at each conductor's point 1 and of the maxima on the conductors and the sheath by half
// the promised 1e-9, and the part of the bound on the third boundary's field that its slope gives
// by 1e-10; a geometry for which even the most terms leave it above 1e-9 is refused.
//
// The bounds are Green's reciprocity, to first order: a residual potential delta_j on the third
// boundary moves conductor i's charge in solution j by the integral of delta_j against the
// normal field of solution i there, at most max|delta_j| times the charge that solution i puts
// on the third boundary; it changes the field at a point of the other two by at most max|delta|
// times the field there of the third boundary at 1 V and the other two at 0; and on the third
// boundary its slope shows as a tangential field, whose conjugate, the error of the normal
// field, is taken as twice as large.
class ExactTwoConductors {
public:
    static constexpr double kPromisedAccuracy = 1e-9;

    // Solves; throws ExactError for a geometry ValidateGeometry refuses or that the series
    // cannot resolve to the promised accuracy.
    explicit ExactTwoConductors(const TwoConductorGeometry& geometry);
    // With exactly this many terms in each family, whatever accuracy they reach.
    ExactTwoConductors(const TwoConductorGeometry& geometry, std::size_t terms);

    const TwoConductorGeometry& Geometry() const { return geometry_; }

    // Symmetric: c12 and c21 are the mean of the two fitted values, which differ by about the
    // accuracy.
    const CapacitanceMatrix& Maxwell() const { return maxwell_; }

    // The differential mode. Anywhere in the plane: inside a conductor its potential and no
    // field, beyond the sheath 0; both together from one sum of the basis, or the field alone.
    PointField PotentialAndField(double x, double y) const;
    double Potential(double x, double y) const;
    FieldVector Field(double x, double y) const;
    // |E| on a conductor's surface at an angle from its point facing the other conductor's
    // centre, counter-clockwise positive.
    double ConductorField(Conductor conductor, double angle) const;
    // |E| on the sheath at the polar angle of the point (0 on the positive x axis).
    double SheathField(double angle) const;
    // The strongest field on each conductor and on the sheath, with angles in (-pi, pi].
    const SurfacePoint& ConductorMaximum(Conductor conductor) const { return maximum_[Index(conductor)]; }
    const SurfacePoint& SheathMaximum() const { return maximum_[2]; }

    std::size_t Multipoles() const { return basis_.Terms(); }
    // The capacitance matrix alone from exactly this many terms, without the field or its
    // accuracy: for a search that compares many geometries.
    static CapacitanceMatrix Capacitances(const TwoConductorGeometry& geometry, std::size_t terms);
    // The capacitance matrix and the strongest field on either conductor (V/m) from exactly this
    // many terms, the same to the last bit as a solution of those terms gives them, without their
    // accuracy or the sheath's field: for a search that compares many geometries.
    struct ConductorsField {
        CapacitanceMatrix maxwell;
        double strongest = 0.0;
    };
    static ConductorsField CapacitancesAndConductorField(const TwoConductorGeometry& geometry, std::size_t terms);
    // The relative accuracy the boundary residual shows, in the capacitances and the field.
    double Accuracy() const { return accuracy_; }

private:
    struct Fit;
    struct Samples;
    struct Local;
    struct Residual;
    struct FieldBounds;
    static int Index(Conductor conductor) { return conductor == Conductor::Positive ? 0 : 1; }
    // With exactly this many terms, sampled and searched on the first `boundaries` of the
    // conductors and the sheath: 3, or 2 for the conductors alone, without the accuracy.
    ExactTwoConductors(const TwoConductorGeometry& geometry, std::size_t terms, int boundaries);
    static Fit FitBoundary(const PairAnnulus& annulus, std::size_t terms);
    // How well a fit meets the boundary conditions, from its residual on the third boundary.
    void Assess(Fit& fit, bool screen) const;
    Local LocalOf(const AnnulusBasis::Sums& sums, Complex w) const;
    Local Evaluate(const Fit& fit, const AnnulusPoint& point) const;
    Residual ThirdBoundaryResidual(const Fit& fit) const;
    static double CapacitanceAccuracy(const Fit& fit, const Residual& residual, int third);
    void Sample(Fit& fit, FieldBounds& bounds, double differential, int home, const AnnulusPoint& point,
                const Local& local, double stretch, double angle) const;
    void SampleThirdBoundary(Fit& fit, FieldBounds& bounds, const Residual& residual) const;
    void SampleOtherBoundaries(Fit& fit, FieldBounds& bounds, double differential, int boundaries) const;
    void FieldAccuracy(Fit& fit, const FieldBounds& bounds, double accuracy) const;
    static CapacitanceMatrix MaxwellOf(const Fit& fit, double permittivity);
    void Adopt(Fit fit, int boundaries);
    // The potentials of the annulus's outer and inner circle and of the third boundary when
    // conductor j is at 1 V and the rest at 0.
    static double BoundaryPotential(int home, int j) { return home == j ? 1.0 : 0.0; }
    static double Step(const PairAnnulus& annulus, int j); // V_out - V_in
    static double PairPotential(const PairAnnulus& annulus, Complex w, int j);
    Site SiteOf(double x, double y) const;          // from the nearer conductor's centre, in sheath radii
    Site SurfaceSite(int home, double angle) const; // on a conductor (from its facing point) or the sheath
    double AngleOf(int home, Complex z) const;      // the inverse of SurfaceSite
    // The differential mode's potential (volt; only when asked for) and dF/dz (volt per sheath
    // radius) at a site of the insulation, from one sum of the basis; and the field of dF/dz.
    template <bool WithPotential>
    AnnulusBasis::ValueAndSlope DifferentialAt(Site site) const;
    FieldVector FieldOfSlope(Complex slope) const;
    double SurfaceField(int home, double angle) const; // |E|, V/m

    TwoConductorGeometry geometry_;
    PairAnnulus annulus_;
    AnnulusBasis basis_;
    std::vector<double> coefficients_; // of the differential mode, volt
    double outerPotential_ = 0.0;      // of the differential mode, volt
    double innerPotential_ = 0.0;
    CapacitanceMatrix maxwell_;
    double accuracy_ = 0.0;
    SurfacePoint maximum_[3]; // the conductors and the sheath
};

} // namespace pairfield
