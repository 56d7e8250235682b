#pragma once

#include "exact/insulated_multipoles.h"
#include "exact/insulated_pair_geometry.h"
#include "exact/pair_basis.h"
#include "exact/screened_pair.h"
#include "exact/surface_field.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace pairfield {

// The modes of the pair as a transmission line are PairMode's: the differential (conductors at
// +U/2 and -U/2, the sheath carrying no net charge) and the common (both conductors against the
// sheath).

// Where the filler's field is strongest: on the outer surface of an insulation or on the sheath.
enum class FillerBoundary { PositiveInsulation, NegativeInsulation, Sheath };

struct FillerPoint {
    FillerBoundary boundary = FillerBoundary::Sheath;
    SurfacePoint
        point; // its angle as on a conductor (from the point facing the other conductor's centre) or on the sheath
};

// The exact electrostatics of a screened pair whose conductors each have an insulation of their
// own in a filler of another permittivity (InsulatedMultipoles), with the quantities of the cable
// as a quasi-TEM line. The cable of one dielectric is ScreenedPair's; the same geometry in vacuum
// (for the effective permittivities) is always ScreenedPair's of the bare conductors.
//
// Accuracy: the interface residual of the multipoles bounds the errors, to first order: by
// Green's reciprocity a residual potential delta on the interfaces moves a conductor's charge by
// at most twice delta times the charges the unit solutions induce there, and the answers the
// unanswered harmonics were owed bound the error of the field. The orders are raised until that
// bound is 1e-9 or 256 orders are solved for; a bound above 1e-6 then is refused with ExactError.
// Measured against 400 orders the bound is 1.7 to 19 times the real error: the data cable (PE in
// air) reaches 1e-9 with gaps of 1 % in 120 orders, and about 1e-11 with gaps of 0.1 % and
// touching, where the filler's field stays bounded; a thin insulation (1 % of the radius) with
// gaps of 1 % needs about 175, whose low orders reflect almost as a bare conductor's
// (docs/insulation.md).
class InsulatedPair {
public:
    static constexpr double kPromisedAccuracy = 1e-9;
    static constexpr double kLeastAccuracy = 1e-6;

    // Solves; throws InsulationError with the fault for a geometry FaultOf refuses, and
    // ExactError for one it cannot resolve.
    explicit InsulatedPair(const InsulatedPairGeometry& geometry);

    const InsulatedPairGeometry& Geometry() const { return geometry_; }
    bool Homogeneous() const { return homogeneous_.has_value(); }

    // Per metre, F/m: the Maxwell matrices with the dielectrics and in vacuum (c12 = c21), the
    // partial capacitances to the sheath (K10 = c11 + c12, K20 = c22 + c21) and between the
    // conductors (K12 = -c12).
    const CapacitanceMatrix& Maxwell() const { return maxwell_; }
    const CapacitanceMatrix& VacuumMaxwell() const { return vacuum_.Maxwell(); }
    double ToSheath(Conductor conductor) const { return ToSheath(maxwell_, conductor); }
    double Between() const { return -maxwell_.c12; }
    // Of a mode: the differential's is the working capacitance K12 + K10 K20 / (K10 + K20) (the
    // sheath carrying no net charge), the common's K10 + K20; with the dielectrics and in vacuum.
    double ModeCapacitance(PairMode mode) const { return ModeCapacitance(maxwell_, mode); }
    double VacuumModeCapacitance(PairMode mode) const { return ModeCapacitance(vacuum_.Maxwell(), mode); }
    // The effective permittivity C / C0, the impedance 1 / (c0 sqrt(C C0)), ohm, and the delay
    // sqrt(eeff) / c0, s/m, of a mode.
    double EffectivePermittivity(PairMode mode) const;
    double Impedance(PairMode mode) const;
    double Delay(PairMode mode) const;

    // The Maxwell matrix split by region, C = the insulations' parts + the filler's, each the
    // integral of eps grad(phi_j) . grad(phi_k) over its region for conductor j, k at 1 V.
    const CapacitanceMatrix& InsulationPart(Conductor conductor) const { return insulationPart_[Index(conductor)]; }
    const CapacitanceMatrix& FillerPart() const { return fillerPart_; }

    // The conductors at +U/2 and -U/2. The potential and the field anywhere (inside a conductor its
    // potential and no field, beyond the sheath 0; on an insulation's outer circle the filler's),
    // together from the same powers of the multipoles.
    PointField PotentialAndField(double x, double y) const;
    double Potential(double x, double y) const;
    FieldVector Field(double x, double y) const;
    // The strongest field on each conductor (in its insulation, angle from its point facing the
    // other conductor's centre), in the filler and on the sheath (polar angle); angles in (-pi, pi].
    const SurfacePoint& ConductorMaximum(Conductor conductor) const { return conductorMaximum_[Index(conductor)]; }
    const FillerPoint& FillerMaximum() const { return fillerMaximum_; }
    const SurfacePoint& SheathMaximum() const { return sheathMaximum_; }
    // |E| on the filler's side of an insulation's outer surface, at an angle as on a conductor.
    double FillerFieldOn(Conductor conductor, double angle) const;

    // The relative accuracy of every value above, as the residuals bound it.
    double Accuracy() const { return accuracy_; }
    // The multipole orders about each centre; 0 for the cable of one dielectric.
    std::size_t Multipoles() const { return multipoles_ ? multipoles_->Orders() : 0; }

private:
    static int Index(Conductor conductor) { return conductor == Conductor::Positive ? 0 : 1; }
    static double ToSheath(const CapacitanceMatrix& c, Conductor conductor);
    static double ModeCapacitance(const CapacitanceMatrix& c, PairMode mode);
    // The multipoles that meet the target, or the most orders, and their bound.
    static std::pair<InsulatedMultipoles, double> Converged(const InsulatedPairGeometry& geometry);
    static double Bound(const InsulatedMultipoles& multipoles);
    void FindMaxima();
    std::complex<double> Scaled(double x, double y) const;                      // in sheath radii
    std::complex<double> OnCircle(int body, double radius, double angle) const; // in sheath radii
    // |E| at `count` angles at once: on a conductor, on the filler's side of an insulation, on the sheath.
    void ConductorFields(int body, const double* angles, double* values, std::size_t count) const;
    void FillerFields(int body, const double* angles, double* values, std::size_t count) const;
    void SheathFields(const double* angles, double* values, std::size_t count) const;
    // The potential (only when asked for) and the field of the multipoles at a point.
    template <bool WithPotential>
    PointField At(double x, double y) const;

    InsulatedPairGeometry geometry_;
    ScreenedPair vacuum_;
    std::optional<ScreenedPair> homogeneous_;
    std::optional<InsulatedMultipoles> multipoles_;
    MultipoleField differential_; // per volt of U
    CapacitanceMatrix maxwell_;
    CapacitanceMatrix insulationPart_[2];
    CapacitanceMatrix fillerPart_;
    pairfield::SurfacePoint conductorMaximum_[2];
    FillerPoint fillerMaximum_;
    pairfield::SurfacePoint sheathMaximum_;
    double accuracy_ = 0.0;
};

} // namespace pairfield
