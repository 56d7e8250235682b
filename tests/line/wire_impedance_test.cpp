#include "line/wire_impedance.h"

#include "exact/complex_plane.h"
#include "line/magnetic_constant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

namespace pairfield {
namespace {

constexpr double kCopper = 58e6; // S/m

double Relative(long double value, double reference)
{
    return static_cast<double>(std::abs(value - reference) / std::abs(reference));
}

TEST(SkinDepth, IsThatOfCopper)
{
    // 1 / sqrt(pi 1e6 mu0 58e6) = 66.09 um at 1 MHz, a quarter of it at 16 MHz.
    EXPECT_NEAR(static_cast<double>(SkinDepth(1e6, kCopper)), 66.0854e-6, 0.0001e-6);
    EXPECT_LT(Relative(SkinDepth(16e6, kCopper), static_cast<double>(SkinDepth(1e6, kCopper) / 4)), 1e-16);
}

// At low frequency the wire has its direct-current resistance and the internal inductance of a
// uniform current, mu0 / (8 pi); the next terms are (r / delta)^4 smaller, and nothing of the
// inductance is lost to the direct current's resistance however low the frequency.
TEST(RoundWireImpedance, TendsToDirectCurrentAtLowFrequency)
{
    const double r = 0.5e-3;
    for (const auto& [f, within] : {std::pair{10.0, 1e-7}, {1e-6, 1e-15}, {1e-300, 1e-15}, {5e-324, 1e-15}}) {
        const InternalImpedance z = RoundWireImpedance(r, kCopper, f); // r / delta = 0.024 at 10 Hz
        EXPECT_LT(Relative(z.resistance, 1 / (kCopper * kPi * r * r)), within) << f;
        EXPECT_LT(Relative(z.inductance, kVacuumPermeability / (8 * kPi)), within) << f;
    }
}

// At high frequency the surface impedance (1 + j) Rs over the perimeter, with the curvature's
// correction R = Rdc (r / (2 delta) + 1/4 + ...): R / (Rs / (2 pi r)) = 1 + delta / (2 r) to
// (delta / r)^2, the reactance without the 1/4; up to the highest frequency a double holds.
TEST(RoundWireImpedance, TendsToTheSurfaceImpedanceAtHighFrequency)
{
    for (const double f : {1e8, 1e10, 1e300, 1.7e308}) {
        const double r = 0.5e-3, delta = static_cast<double>(SkinDepth(f, kCopper));
        const long double perimeter = 1 / (kCopper * SkinDepth(f, kCopper) * 2 * kPi * r);
        const InternalImpedance z = RoundWireImpedance(r, kCopper, f);
        EXPECT_NEAR(static_cast<double>(z.resistance / perimeter), 1 + delta / (2 * r),
                    2 * (delta / r) * (delta / r) + 1e-15)
            << f;
        EXPECT_NEAR(static_cast<double>(2 * kPi * static_cast<long double>(f) * z.inductance / perimeter), 1,
                    2 * (delta / r) * (delta / r) + 1e-15)
            << f;
    }
}

// A thick foil is a thick sheet; a foil thin against the skin depth has the sheet resistance
// 1 / (sigma t) and the reactance omega mu0 t / 3 of its own field, to (t / delta)^4, at any
// thinness.
TEST(SheetImpedance, GoesFromAThickSheetToAFoil)
{
    const double f = 1e6;
    const long double delta = SkinDepth(f, kCopper), omega = 2 * kPi * f;
    const InternalImpedance thick = SheetImpedance(kCopper, f, std::nullopt);
    EXPECT_EQ(thick.resistance, 1 / (kCopper * delta));
    EXPECT_LT(Relative(omega * thick.inductance, static_cast<double>(1 / (kCopper * delta))), 1e-15);
    const InternalImpedance deep = SheetImpedance(kCopper, f, static_cast<double>(40 * delta));
    EXPECT_EQ(deep.resistance, thick.resistance);
    EXPECT_EQ(deep.inductance, thick.inductance);
    // Either side of the switch from the continued fraction to coth itself.
    for (const double u : {0.999, 1.001}) {
        const InternalImpedance foil = SheetImpedance(kCopper, f, static_cast<double>(u * delta));
        const std::complex<double> w(u, u);
        const std::complex<double> expected = w / std::tanh(w) / (kCopper * u * static_cast<double>(delta));
        EXPECT_LT(Relative(foil.resistance, expected.real()), 1e-14) << u;
        EXPECT_LT(Relative(omega * foil.inductance, expected.imag()), 1e-14) << u;
    }
    for (const double u : {1e-3, 1e-200}) {
        const double t = static_cast<double>(u * delta);
        const InternalImpedance foil = SheetImpedance(kCopper, f, t);
        EXPECT_LT(Relative(foil.resistance, 1 / (kCopper * t)), 1e-12) << u;
        EXPECT_LT(Relative(foil.inductance, kVacuumPermeability * t / 3), 1e-12) << u;
    }
}

} // namespace
} // namespace pairfield
