#pragma once

#include "exact/circle_images.h"

#include <complex>
#include <cstddef>
#include <vector>

namespace pairfield {

// A point of the plane as an offset from a centre: conductor 0's, conductor 1's, or the
// sheath's (the origin). Points on or near a conductor are given from its centre, so that a
// thin conductor far from the origin keeps its digits.
struct Site {
    int home = 2; // 0, 1: the conductors; 2: the origin
    std::complex<double> offset;
};

// The functions the exact potential of two round conductors in a round sheath is built from, in
// units of the sheath radius. Every one is harmonic in the insulation and zero on the sheath:
// each source comes with its Kelvin image in the sheath circle, so only the conductors'
// boundary conditions are left to fit. The potential is the real part of an analytic function.
//
// For each conductor: line charges at points inside it where the images of its tight gaps
// gather (the limit points beside the other conductor and beside the sheath, and each of the
// other conductor's seen through it), written as one unit charge at the first point plus moves
// of that charge to the others, so that the conductor's total charge is one coefficient; the
// multipoles (r / (z - c))^n about its centre; and for each tight gap the multipoles of the
// gap's bipolar coordinate, (rho (z - A) / (z - P))^n with P the limit point inside the
// conductor and A its partner across the gap. In that coordinate the two circles of the gap
// are concentric, and the field that crowds into the gap, whose multipoles about the centre
// converge as slowly as the gap is narrow, spreads evenly round the circle: a few dozen terms
// reach 1e-10 even for gaps of 1 % of the radius. (H. Cheng and L. Greengard, 1998, meet the same
// crowding of closely spaced cylinders with images.)
class TwoConductorBasis {
public:
    // The conductors, inside the unit circle; multipoles about each centre, and about each
    // limit point of a tight gap.
    TwoConductorBasis(const Circle& first, const Circle& second, std::size_t multipoles);

    std::size_t Size() const { return size_; }
    std::size_t Multipoles() const { return multipoles_; }
    const Circle& Conductor(int k) const { return circle_[k]; }
    // The column of conductor k's total charge (a unit line charge per unit coefficient,
    // potential -ln|z - p| with its image).
    std::size_t ChargeColumn(int k) const { return static_cast<std::size_t>(k); }

    // Points on conductor k's surface, as offsets from its centre, where the functions are to
    // be fitted: evenly in angle, and for each tight gap evenly in its bipolar angle, which
    // crowds them into the gap. density multiplies their number (1: as for the fit).
    std::vector<std::complex<double>> SurfacePoints(int k, double density, double shift) const;

    // Points on conductor k's surface for integrals over it: evenly in the bipolar angle of its
    // tightest gap (or in angle), with the arc length each stands for, so that the trapezoidal
    // rule, exact to rounding for smooth periodic integrands, holds however the field crowds.
    struct QuadraturePoint {
        std::complex<double> offset;
        double weight;
    };
    std::vector<QuadraturePoint> Quadrature(int k, std::size_t count) const;

    // The values (potential) of all Size() functions at a point.
    void Values(Site site, double* values) const;
    // Those values and the functions' complex derivatives dF/dz.
    void Evaluate(Site site, double* values, std::complex<double>* derivatives) const;
    // The sum of coefficients[k] times function k: its potential and its complex derivative
    // dF/dz in units of the sheath radius (the field is -conj(dF/dz)).
    void Sum(Site site, const double* coefficients, double& potential, std::complex<double>& derivative) const;
    std::complex<double> SumDerivative(Site site, const double* coefficients) const;

private:
    struct ChargePoint {
        int conductor;
        std::complex<double> offset; // from the conductor's centre
    };
    // A family of multipoles (rho (z - A) / (z - P))^n, or (r / (z - c))^n when centred.
    struct Family {
        int conductor;
        bool centred;
        std::complex<double> pole;     // P, offset from the conductor's centre
        int antipoleHome;              // the conductor whose centre A's offset is from
        std::complex<double> antipole; // A (not used when centred)
        double scale;                  // rho, or r
        std::size_t terms;
    };

    template <bool WithPotential, class Sink>
    void Visit(Site site, Sink&& sink) const;
    const Family* TightestFamily(int k) const;
    std::complex<double> AntipoleFromCentre(const Family& family) const; // A - c
    std::complex<double> Centre(int home) const { return home == 2 ? 0.0 : circle_[home].centre; }
    // z - (c_home + offset) and 1 - conj(c_home + offset) z, from offsets where the homes agree.
    std::complex<double> Difference(Site site, int home, std::complex<double> offset) const;
    std::complex<double> ImageDenominator(Site site, int home, std::complex<double> offset) const;

    Circle circle_[2];
    double insideSheath_[2]; // 1 - |c|^2, from the gap
    std::size_t multipoles_;
    std::vector<ChargePoint> charges_; // the first two are the conductors' first points
    std::vector<Family> families_;
    std::size_t size_ = 0;
};

} // namespace pairfield
