#include "line/wire_impedance.h"

#include "exact/complex_plane.h"
#include "line/complex_bessel.h"
#include "line/magnetic_constant.h"

#include <cmath>
#include <numbers>

namespace pairfield {

namespace {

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

} // namespace

double SkinDepth(double frequency, double conductivity)
{
    return 1 / std::sqrt(kPi * frequency * kVacuumPermeability * conductivity);
}

Complex RoundWireImpedance(double radius, double conductivity, double frequency)
{
    const Complex k = Complex(1, -1) / SkinDepth(frequency, conductivity);
    return k / (2 * kPi * radius * conductivity) * BesselJ0OverJ1(k * radius);
}

Complex SheetImpedance(double conductivity, double frequency, std::optional<double> thickness)
{
    const double depth = SkinDepth(frequency, conductivity);
    const Complex thick = Complex(1, 1) / (conductivity * depth);
    return thickness ? thick * CothOfDiagonal(*thickness / depth) : thick;
}

} // namespace pairfield
