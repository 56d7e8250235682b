#include "exact/screened_pair.h"

#include "exact/complex_plane.h"
#include "model/field_constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pairfield {
namespace {

double Relative(double value, double reference)
{
    return std::abs(value - reference) / std::abs(reference);
}

// The impedances and the delay from their definitions, on both paths; the symmetric pair takes
// the fast one and gives what the general solver gives a hair away from symmetry.
TEST(ScreenedPair, ImpedancesFollowTheCapacitances)
{
    const TwoConductorGeometry symmetric = AsTwoConductors({0.5e-3, 2e-3, 2.6e-3, 1000, 2.3});
    TwoConductorGeometry nearly = symmetric;
    nearly.positive.y = 1e-18;
    const ScreenedPair fast(symmetric);
    const ScreenedPair general(nearly);
    EXPECT_TRUE(fast.Symmetric());
    EXPECT_FALSE(general.Symmetric());
    const double v = 299792458.0 / std::sqrt(2.3);
    for (const ScreenedPair* pair : {&fast, &general}) {
        const CapacitanceMatrix& c = pair->Maxwell();
        EXPECT_EQ(c.c12, c.c21);
        EXPECT_DOUBLE_EQ(pair->Between(), -c.c12);
        EXPECT_DOUBLE_EQ(pair->ToSheath(Conductor::Positive), c.c11 + c.c12);
        EXPECT_DOUBLE_EQ(pair->ToSheath(Conductor::Negative), c.c22 + c.c21);
        EXPECT_DOUBLE_EQ(pair->Capacitance(), (c.c11 - c.c12) / 2);
        EXPECT_DOUBLE_EQ(pair->Delay(), 1 / v);
        EXPECT_DOUBLE_EQ(pair->DifferentialImpedance(), 1 / (v * pair->Capacitance()));
        EXPECT_DOUBLE_EQ(pair->CommonImpedance(), 1 / (v * (c.c11 + c.c12 + c.c22 + c.c21)));
    }
    EXPECT_LT(Relative(fast.Maxwell().c11, general.Maxwell().c11), 1e-10);
    EXPECT_LT(Relative(fast.Maxwell().c12, general.Maxwell().c12), 1e-10);
    for (const Conductor conductor : {Conductor::Positive, Conductor::Negative}) {
        const SurfacePoint &a = fast.ConductorMaximum(conductor), &b = general.ConductorMaximum(conductor);
        EXPECT_LT(Relative(a.field, b.field), 1e-10);
        EXPECT_NEAR(a.x, b.x, 1e-10);
        EXPECT_NEAR(std::abs(a.y), std::abs(b.y), 1e-10);
        EXPECT_NEAR(std::cos(a.angle), std::cos(b.angle), 1e-9);
        EXPECT_LT(Relative(fast.ConductorField(conductor, 0.7), general.ConductorField(conductor, 0.7)), 1e-10);
    }
    // The tight sheath of the documentation: the strongest field faces the sheath.
    EXPECT_EQ(fast.ConductorMaximum(Conductor::Positive).angle, kPi);
    EXPECT_EQ(fast.ConductorMaximum(Conductor::Negative).x, 2.5e-3);
    EXPECT_LT(Relative(fast.Field(0.3e-3, 0.4e-3).x, general.Field(0.3e-3, 0.4e-3).x), 1e-9);
    EXPECT_NEAR(fast.Potential(0.3e-3, 0.4e-3), general.Potential(0.3e-3, 0.4e-3), 1e-9 * 1000);
}

} // namespace
} // namespace pairfield
