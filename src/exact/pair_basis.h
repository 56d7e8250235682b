#pragma once

#include "exact/complex_plane.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace pairfield {

// The functions the exact potential is built from, in units where the conductor radius is 1.
// Every function is harmonic between the conductors and the sheath, zero on the sheath (each
// source comes with its Kelvin image in the sheath circle), odd in x (each source inside the
// positive conductor comes with its opposite inside the negative one) and even in y (real
// coefficients). Only the boundary condition on the positive conductor is left to fit.
//
// In the common mode (PairMode::Common) each source inside the positive conductor comes with
// its equal inside the negative one instead, and the functions are even in x.
//
// Function 0 is a unit line charge at the first charge point; functions 1 to charges - 1 move
// that charge to the other charge points, so the total stays 1; the rest are the multipoles
// (1 / (z + d))^n, n = 1 .. multipoles, about the conductor's centre. The charge points are
// limit points of the images of a tight gap, where the true sources of the field gather: the
// electrical axis of the two conductors alone, that of the conductor and the sheath alone,
// and each one's image seen through the other conductor or the sheath. With them a few dozen
// multipoles reach 1e-12 even for gaps of 1 % of the radius.
enum class PairMode { Differential, Common };

class PairBasis {
public:
    // d and R in units of the radius r: d > 1 and R > d + 1.
    PairBasis(double halfSpacing, double sheathRadius, std::size_t multipoles, PairMode mode = PairMode::Differential);

    std::size_t Size() const { return offsets_.size() + multipoles_; }
    std::size_t Multipoles() const { return multipoles_; }
    double HalfSpacing() const { return d_; }
    double SheathRadius() const { return std::sqrt(sheath2_); }

    // Points are given as zeta = z + d, their offset from the positive conductor's centre, so
    // that its surface is exactly the unit circle however far it lies from the origin.
    // The value of each function (potential) and its complex derivative (dF/dz, whose
    // conjugate is minus the field); both arrays hold Size() values.
    void Evaluate(Complex zeta, double* potential, Complex* derivative) const;

    // Function 0 plus the sum of coefficients[k - 1] times function k, and its derivative;
    // SumDerivative leaves out the logarithms of the potential, for the field alone.
    void Sum(Complex zeta, const double* coefficients, double& potential, Complex& derivative) const;
    Complex SumDerivative(Complex zeta, const double* coefficients) const;

private:
    template <bool WithPotential, class Sink>
    void Visit(Complex zeta, Sink&& sink) const;

    double d_;
    double sheath2_; // R^2
    std::size_t multipoles_;
    double mirror_;               // +1 when the negative conductor's sources are opposite, -1 when equal
    std::vector<double> offsets_; // of each charge point from the positive conductor's centre
};

} // namespace pairfield
