#include "line/wire_impedance.h"

#include "exact/complex_plane.h"
#include "line/magnetic_constant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace pairfield {
namespace {

constexpr double kCopper = 58e6; // S/m

double Relative(double value, double reference)
{
    return std::abs(value - reference) / std::abs(reference);
}

TEST(SkinDepth, IsThatOfCopper)
{
    // 1 / sqrt(pi 1e6 mu0 58e6) = 66.09 um at 1 MHz, a quarter of it at 16 MHz.
    EXPECT_NEAR(SkinDepth(1e6, kCopper), 66.0854e-6, 0.0001e-6);
    EXPECT_DOUBLE_EQ(SkinDepth(16e6, kCopper), SkinDepth(1e6, kCopper) / 4);
}

// At low frequency the wire has its direct-current resistance and the internal inductance of a
// uniform current, mu0 / (8 pi); the next terms are (r / delta)^4 smaller.
TEST(RoundWireImpedance, TendsToDirectCurrentAtLowFrequency)
{
    const double r = 0.5e-3, f = 10.0; // r / delta = 0.024
    const std::complex<double> z = RoundWireImpedance(r, kCopper, f);
    EXPECT_LT(Relative(z.real(), 1 / (kCopper * kPi * r * r)), 1e-7);
    EXPECT_LT(Relative(z.imag() / (2 * kPi * f), kVacuumPermeability / (8 * kPi)), 1e-6);
}

// At high frequency the surface impedance (1 + j) Rs over the perimeter, with the curvature's
// correction R = Rdc (r / (2 delta) + 1/4 + ...): R / (Rs / (2 pi r)) = 1 + delta / (2 r) to
// (delta / r)^2, the reactance without the 1/4.
TEST(RoundWireImpedance, TendsToTheSurfaceImpedanceAtHighFrequency)
{
    for (const double f : {1e8, 1e10}) {
        const double r = 0.5e-3, delta = SkinDepth(f, kCopper);
        const double perimeter = 1 / (kCopper * delta * 2 * kPi * r);
        const std::complex<double> z = RoundWireImpedance(r, kCopper, f);
        EXPECT_NEAR(z.real() / perimeter, 1 + delta / (2 * r), 2 * (delta / r) * (delta / r)) << f;
        EXPECT_NEAR(z.imag() / perimeter, 1, 2 * (delta / r) * (delta / r)) << f;
    }
}

// A thick foil is a thick sheet; a foil thin against the skin depth has the sheet resistance
// 1 / (sigma t) and the reactance omega mu0 t / 3 of its own field.
TEST(SheetImpedance, GoesFromAThickSheetToAFoil)
{
    const double f = 1e6, delta = SkinDepth(f, kCopper);
    const std::complex<double> thick = SheetImpedance(kCopper, f, std::nullopt);
    EXPECT_DOUBLE_EQ(thick.real(), 1 / (kCopper * delta));
    EXPECT_DOUBLE_EQ(thick.imag(), 1 / (kCopper * delta));
    const std::complex<double> deep = SheetImpedance(kCopper, f, 40 * delta);
    EXPECT_LT(std::abs(deep / thick - 1.0), 1e-15);
    const double t = 1e-3 * delta;
    const std::complex<double> foil = SheetImpedance(kCopper, f, t);
    EXPECT_LT(Relative(foil.real(), 1 / (kCopper * t)), 1e-12);
    EXPECT_LT(Relative(foil.imag(), 2 * kPi * f * kVacuumPermeability * t / 3), 1e-8);
}

} // namespace
} // namespace pairfield
