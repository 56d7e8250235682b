#include "line/wire_impedance.h"

#include "exact/complex_plane.h"
#include "line/complex_bessel.h"
#include "line/magnetic_constant.h"

#include <cmath>
#include <numbers>

namespace pairfield {

namespace {

constexpr long double kPiLong = std::numbers::pi_v<long double>;
constexpr long double kMu0 = static_cast<long double>(kVacuumPermeability);

// Beyond this t / delta a foil is a thick sheet: coth((1 + j) u) differs from 1 by about
// 2 exp(-2u), 4e-22 at u = 25, below the last digit of a long double.
constexpr long double kThickFoil = 25.0L;

// Below this t / delta the continued fraction, above it coth itself.
constexpr double kFoilFractionLimit = 1.0;

// coth((1 + j) a) for a real a > 0, as (1 + e^-2u) / (1 - e^-2u) with u = (1 + j) a. The real
// component of the denominator, 1 - e^-2a cos 2a, is written as -expm1(-2a) cos 2a + 2 sin^2 a,
// which keeps its digits for a thin foil.
Complex CothOfDiagonal(double a)
{
    const double decay = std::exp(-2 * a);
    const Complex image = decay * Complex(std::cos(2 * a), -std::sin(2 * a)); // e^-2u
    const Complex denominator(-std::expm1(-2 * a) * std::cos(2 * a) + 2 * std::sin(a) * std::sin(a),
                              decay * std::sin(2 * a));
    return (1.0 + image) / denominator;
}

// h(w) = (w coth w - 1) / w^2 for w = (1 + j) u, u = t / delta > 0: a foil's sheet impedance
// (1 + j) / (sigma delta) coth w is (1 / (sigma t)) w coth w = 1 / (sigma t) + j omega mu0 t h(w),
// as w^2 / (sigma t) = 2 j t / (sigma delta^2) = j omega mu0 t. For a thin foil h comes from
// Lambert's continued fraction tanh w = w / (1 + w^2 / (3 + w^2 / (5 + ...))), which makes
// h = 1 / (3 + w^2 / (5 + w^2 / (7 + ...))) without the cancellation of w coth w against 1
// (h -> 1/3: the reactance omega mu0 t / 3); at |w^2| <= 2 fourteen levels leave the
// truncation far below the last digit. A thicker foil's is (coth w - 1/w) / w.
Complex FoilExcess(double u)
{
    const Complex w = u * Complex(1, 1);
    if (u > kFoilFractionLimit)
        return (CothOfDiagonal(u) - 1.0 / w) / w;
    const Complex w2 = w * w;
    Complex denominator = 31.0;
    for (int k = 14; k >= 1; --k)
        denominator = (2.0 * k + 1) + w2 / denominator;
    return 1.0 / denominator;
}

} // namespace

long double SkinDepth(double frequency, double conductivity)
{
    return 1 / std::sqrt(kPiLong * static_cast<long double>(frequency) * kMu0 * static_cast<long double>(conductivity));
}

InternalImpedance RoundWireImpedance(double radius, double conductivity, double frequency)
{
    // r / delta lies within the doubles for every radius, conductivity and frequency they hold:
    // below 1e-300 its q is -1/8 to the last digit, and it stays below 1e302.
    const double x = static_cast<double>(static_cast<long double>(radius) / SkinDepth(frequency, conductivity));
    const Complex q = BesselRatioExcess(x * Complex(1, -1));
    const long double r = static_cast<long double>(radius);
    const long double direct = 1 / (static_cast<long double>(conductivity) * kPiLong * r * r);
    return {direct + 2 * kMu0 * static_cast<long double>(frequency) * static_cast<long double>(q.imag()),
            -kMu0 / kPiLong * static_cast<long double>(q.real())};
}

InternalImpedance SheetImpedance(double conductivity, double frequency, std::optional<double> thickness)
{
    const long double depth = SkinDepth(frequency, conductivity);
    const long double sigma = static_cast<long double>(conductivity);
    if (!thickness || static_cast<long double>(*thickness) / depth > kThickFoil)
        return {1 / (sigma * depth), kMu0 * depth / 2};
    const long double t = static_cast<long double>(*thickness);
    const Complex h = FoilExcess(static_cast<double>(t / depth));
    return {1 / (sigma * t) -
                2 * kPiLong * static_cast<long double>(frequency) * kMu0 * t * static_cast<long double>(h.imag()),
            kMu0 * t * static_cast<long double>(h.real())};
}

} // namespace pairfield
