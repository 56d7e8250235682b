#include "exact/pair_basis.h"

#include "exact/complex_plane.h"

#include <cmath>

namespace pairfield {

namespace {

using namespace unchecked_complex;

// The line charge -ln(z - x) with its three images (-x, opposite when mirror is 1 and equal when
// it is -1, and R^2/x, -R^2/x in the sheath): value and derivative, at z = zeta - d for a charge
// at x = offset - d. Written in the offsets from the conductor's centre so that a thin conductor
// far from the origin keeps its digits. Each charge with its image in the sheath is
// ln(|R^2 - x z| / (R |z - x|)), zero on the sheath.
template <bool WithPotential>
void LineCharge(double offset, double d, double sheath2, double mirror, Complex zeta, double& potential,
                Complex& derivative)
{
    const Complex a = zeta - offset;                                           // z - x
    const Complex b = zeta - (2 * d - offset);                                 // z + x
    const Complex c = (sheath2 - d * d) + d * (zeta + offset) - offset * zeta; // R^2 - x z
    const Complex e = (sheath2 + d * d) - d * (zeta + offset) + offset * zeta; // R^2 + x z
    // One logarithm of two ratios of like magnitudes, which can neither overflow nor vanish.
    if constexpr (WithPotential)
        potential = mirror > 0 ? -0.5 * std::log((Norm(a) / Norm(b)) * (Norm(e) / Norm(c)))
                               : -0.5 * std::log((Norm(a) * sheath2 / Norm(c)) * (Norm(b) * sheath2 / Norm(e)));
    const double x = offset - d;
    derivative = -(Inverse(a) - mirror * Inverse(b) + x * Inverse(c) + mirror * x * Inverse(e));
}

} // namespace

PairBasis::PairBasis(double halfSpacing, double sheathRadius, std::size_t multipoles, PairMode mode)
    : d_(halfSpacing),
      sheath2_(sheathRadius * sheathRadius),
      multipoles_(multipoles),
      mirror_(mode == PairMode::Differential ? 1.0 : -1.0)
{
    const double d = halfSpacing;
    const double R = sheathRadius;
    // R^2 - d^2 from the gap, which keeps its digits when the sheath is close.
    const double sheathMinusCentre = (R - d) * (R + d);

    // The electrical axis of the two conductors without the sheath, x^2 = d^2 - 1, as its
    // offset from the centre d - sqrt(d^2 - 1).
    const double pair = 1 / (d + std::sqrt((d - 1) * (d + 1)));
    // That of the conductor and the sheath: the point that is its own image through both,
    // the root inside the conductor of d o^2 + (R^2 - d^2 - 1) o + d = 0 for its offset o.
    // The discriminant is a product of the gaps, and the form taken avoids cancellation.
    const double discriminant = (R - d - 1) * (R - d + 1) * (R + d - 1) * (R + d + 1);
    const double sheath = -2 * d / ((sheathMinusCentre - 1) + std::sqrt(discriminant));
    // Each seen through the other: the image of the sheath's point in the negative conductor,
    // then in the positive one; the image of the pair's point in the sheath, then in the
    // positive conductor.
    const double throughNegative = 1 / (2 * d + 1 / (sheath - 2 * d));
    const double throughSheath = (pair - d) / (sheathMinusCentre + d * pair);
    offsets_ = {pair, sheath, throughNegative, throughSheath};
}

template <bool WithPotential, class Sink>
void PairBasis::Visit(Complex zeta, Sink&& sink) const
{
    const std::size_t n = offsets_.size();
    double p0 = 0.0;
    Complex g0;
    LineCharge<WithPotential>(offsets_[0], d_, sheath2_, mirror_, zeta, p0, g0);
    sink(0, p0, g0);
    for (std::size_t j = 1; j < n; ++j) {
        double p = 0.0;
        Complex g;
        LineCharge<WithPotential>(offsets_[j], d_, sheath2_, mirror_, zeta, p, g);
        sink(j, p - p0, g - g0);
    }

    // (1/(w + d))^k at w = z, -z, R^2/z and -R^2/z, the last two written so that z = 0 is fine.
    const Complex z = zeta - d_;
    const Complex u1 = Inverse(zeta);
    const Complex u2 = Inverse(2 * d_ - zeta);
    const Complex v3 = Inverse((sheath2_ - d_ * d_) + d_ * zeta); // 1 / (R^2 + d z)
    const Complex v4 = Inverse(d_ * zeta - (sheath2_ + d_ * d_)); // 1 / (d z - R^2)
    const Complex u3 = Mul(z, v3);
    const Complex u4 = Mul(z, v4);
    const Complex w3 = sheath2_ * Mul(v3, v3);    // d u3 / dz
    const Complex w4 = -sheath2_ * Mul(v4, v4);   // d u4 / dz
    Complex p1 = u1, p2 = u2, q3 = 1.0, q4 = 1.0; // u1^k, u2^k, u3^(k-1), u4^(k-1)
    for (std::size_t k = 1; k <= multipoles_; ++k) {
        const Complex p3 = Mul(q3, u3);
        const Complex p4 = Mul(q4, u4);
        // d/dz of u1^k - m u2^k - u3^k + m u4^k (m the mirror), with du1/dz = -u1^2 and du2/dz = u2^2.
        const Complex sum = Mul(p1, u1) + mirror_ * Mul(p2, u2) + Mul(q3, w3) - mirror_ * Mul(q4, w4);
        sink(n + k - 1, p1.real() - mirror_ * p2.real() - p3.real() + mirror_ * p4.real(),
             -static_cast<double>(k) * sum);
        p1 = Mul(p1, u1);
        p2 = Mul(p2, u2);
        q3 = p3;
        q4 = p4;
    }
}

void PairBasis::Evaluate(Complex zeta, double* potential, Complex* derivative) const
{
    Visit<true>(zeta, [&](std::size_t k, double p, Complex g) {
        potential[k] = p;
        derivative[k] = g;
    });
}

void PairBasis::Sum(Complex zeta, const double* coefficients, double& potential, Complex& derivative) const
{
    potential = 0.0;
    derivative = 0.0;
    Visit<true>(zeta, [&](std::size_t k, double p, Complex g) {
        const double c = k == 0 ? 1.0 : coefficients[k - 1];
        potential += c * p;
        derivative += c * g;
    });
}

Complex PairBasis::SumDerivative(Complex zeta, const double* coefficients) const
{
    Complex derivative = 0.0;
    Visit<false>(zeta,
                 [&](std::size_t k, double, Complex g) { derivative += (k == 0 ? 1.0 : coefficients[k - 1]) * g; });
    return derivative;
}

} // namespace pairfield
