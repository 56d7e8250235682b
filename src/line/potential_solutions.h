#pragma once

#include "exact/annulus_basis.h"
#include "exact/exact_two_conductors.h"
#include "exact/pair_annulus.h"

#include <array>
#include <vector>

namespace pairfield {

// The two solutions of the electrostatic problem of a cross-section in one dielectric from which
// every other is made: conductor 1 at 1 V with conductor 2 and the sheath at 0, and conductor 2 at
// 1 V with the rest at 0. ExactTwoConductors solves the same problem to its promised 1e-9 and
// keeps only their differential combination; its solve picks the number of terms and checks the
// accuracy, and the same least-squares fit on the third boundary (PairAnnulus, AnnulusBasis) is
// made here once more to keep both solutions.
class PotentialSolutions {
public:
    // Throws ExactError for a geometry the exact solution refuses.
    explicit PotentialSolutions(const TwoConductorGeometry& geometry);

    const TwoConductorGeometry& Geometry() const { return exact_.Geometry(); }
    // The Maxwell matrix in the geometry's dielectric, F/m, as ExactTwoConductors gives it.
    const CapacitanceMatrix& Maxwell() const { return exact_.Maxwell(); }

    // The normal field -d(phi)/dn into the insulation on a boundary, V/m per volt, of the first
    // and of the second solution: a conductor's surface charge density divided by eps, at an angle
    // from its point facing the other conductor's centre (counter-clockwise), and the sheath's at
    // a polar angle.
    std::array<double, 2> OnConductor(Conductor conductor, double angle) const;
    std::array<double, 2> OnSheath(double angle) const;

private:
    static int Home(Conductor conductor) { return conductor == Conductor::Positive ? 0 : 1; }
    // The potential of boundary home (0, 1: the conductors; 2: the sheath) in solution j.
    static double BoundaryPotential(int home, int j) { return home == j ? 1.0 : 0.0; }
    // dF/dz of both solutions at a point, in sheath radii.
    std::array<std::complex<double>, 2> Slopes(const Site& site) const;

    ExactTwoConductors exact_;
    PairAnnulus annulus_;
    AnnulusBasis basis_;
    std::vector<double> coefficients_[2];
};

} // namespace pairfield
