#include "exact/screened_pair.h"

#include "exact/complex_plane.h"
#include "exact/exact_error.h"
#include "model/field_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace pairfield {
namespace {

// The reference must not be zero: that gives infinity or NaN, and either one fails EXPECT_LT.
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
    EXPECT_TRUE(fast.SolvedBySymmetry());
    EXPECT_FALSE(general.SolvedBySymmetry());
    const double v = 299792458.0 / std::sqrt(2.3);
    for (const ScreenedPair* pair : {&fast, &general}) {
        const CapacitanceMatrix& c = pair->Maxwell();
        EXPECT_EQ(c.c12, c.c21);
        EXPECT_DOUBLE_EQ(pair->Between(), -c.c12);
        EXPECT_DOUBLE_EQ(pair->ToSheath(Conductor::Positive), c.c11 + c.c12);
        EXPECT_DOUBLE_EQ(pair->ToSheath(Conductor::Negative), c.c22 + c.c21);
        EXPECT_LT(Relative(pair->Capacitance(), WorkingCapacitance(c)), 1e-12);
        EXPECT_LT(Relative(pair->Capacitance(), (c.c11 - c.c12) / 2), 1e-12);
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

// A symmetric pair goes to the faster solver, and whichever it takes, the results are those of
// the symmetric solver to 1e-10, with its symmetry exact: c11 = c22, the same strongest field on
// both conductors at mirror points with y >= 0, the sheath's on the positive conductor's side.
TEST(ScreenedPair, TakesTheFasterSolverAndKeepsTheSymmetry)
{
    const struct {
        const char* name;
        PairGeometry pair;
        bool bySymmetry;
    } cases[] = {
        {"the first worked example", {0.6e-3, 1.5e-3, 5e-3, 100, 2.3}, true},
        {"a gap of r / 10 between the conductors", {1e-3, 1.05e-3, 10e-3, 100, 1}, false},
        {"a gap of r / 1000 between the conductors", {1e-3, 1.0005e-3, 10e-3, 100, 1}, false},
        {"a gap of r / 100 between them, of r / 1000 to the sheath", {1e-3, 1.005e-3, 2.006e-3, 100, 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenedPair pair(AsTwoConductors(c.pair));
        EXPECT_EQ(pair.SolvedBySymmetry(), c.bySymmetry);
        const ExactShieldedPair reference(c.pair);
        const double toSheath = ExactShieldedPair::CommonModeCapacitance(c.pair);
        EXPECT_LT(Relative(pair.Capacitance(), reference.Capacitance()), 1e-10);
        EXPECT_LT(Relative(pair.ToSheath(Conductor::Positive), toSheath), 1e-10);
        EXPECT_EQ(pair.Maxwell().c11, pair.Maxwell().c22);
        EXPECT_EQ(pair.Maxwell().c12, pair.Maxwell().c21);
        const SurfacePoint &positive = pair.ConductorMaximum(Conductor::Positive),
                           &negative = pair.ConductorMaximum(Conductor::Negative);
        EXPECT_LT(Relative(positive.field, reference.ConductorMaximum().field), 1e-10);
        EXPECT_NEAR(positive.angle, reference.ConductorMaximum().angle, 1e-7);
        EXPECT_EQ(negative.field, positive.field);
        EXPECT_EQ(negative.x, -positive.x);
        EXPECT_EQ(negative.y, positive.y);
        EXPECT_GE(positive.y, 0);
        const SurfacePoint& sheath = pair.SheathMaximum();
        EXPECT_LT(Relative(sheath.field, reference.SheathMaximum().field), 1e-10);
        EXPECT_NEAR(sheath.angle, reference.SheathMaximum().angle, 1e-7);
        EXPECT_LE(sheath.x, 0);
        EXPECT_GE(sheath.y, 0);
    }
}

// What one solver cannot resolve the other may, and it does: a gap of r / 100000 between the
// conductors, too narrow for the symmetric solver's multipoles, and a sheath 1e7 radii away, too
// far for the general one's map. Neither resolves a sheath of 1e100 radii.
TEST(ScreenedPair, SolvesWhatEitherSolverResolves)
{
    const PairGeometry narrow{1e-3, 1.000005e-3, 10e-3, 100, 1};
    EXPECT_THROW(ExactShieldedPair{narrow}, AccuracyError);
    const ScreenedPair narrowPair(AsTwoConductors(narrow));
    EXPECT_FALSE(narrowPair.SolvedBySymmetry());
    EXPECT_LE(narrowPair.Accuracy(), 1e-9);

    const PairGeometry far{1e-3, 1.005e-3, 1e4, 100, 1};
    EXPECT_THROW(ExactTwoConductors{AsTwoConductors(far)}, AccuracyError);
    EXPECT_TRUE(ScreenedPair(AsTwoConductors(far)).SolvedBySymmetry());

    const TwoConductorGeometry farthest = AsTwoConductors({0.5e-3, 1.5e-3, 1e97, 100, 2});
    EXPECT_THROW(ExactTwoConductors{farthest}, AccuracyError);
    EXPECT_THROW(ScreenedPair{farthest}, AccuracyError);
}

// Sizes far apart, the pair exactly symmetric and a hair off it (which takes the general solver):
// a pair in a sheath of 1e100 and 1e200 times its size, and wires of 1e-100 and 1e-200 of their
// spacing. Each is either refused or right: its values finite, K10 = K20 as the pair's symmetry
// makes them, and the capacitance that of two wires in free space, pi eps / acosh(D / 2r), or of
// two line charges in the sheath, to (r / d)^2 and (d / R)^2.
TEST(ScreenedPair, SizesFarApartAreRightOrRefused)
{
    const double eps = static_cast<double>(VacuumPermittivity) * 2;
    const struct {
        const char* name;
        PairGeometry pair;
    } cases[] = {
        {"a sheath of 1e100 radii", {0.5e-3, 1.5e-3, 1e97, 100, 2}},
        {"a sheath of 1e200 radii", {0.5e-3, 1.5e-3, 1e197, 100, 2}},
        {"wires of 1e-100 of their spacing", {1.5e-103, 1.5e-3, 5e-3, 100, 2}},
        {"wires of 1e-200 of their spacing", {1.5e-203, 1.5e-3, 5e-3, 100, 2}},
    };
    for (const auto& c : cases) {
        for (const double displacement : {0.0, 1e-15}) {
            SCOPED_TRACE(testing::Message() << c.name << ", displaced by " << displacement);
            TwoConductorGeometry g = AsTwoConductors(c.pair);
            g.positive.y = displacement;
            std::optional<ScreenedPair> solved;
            try {
                solved.emplace(g);
            } catch (const AccuracyError&) {
                continue;
            }
            const double r = c.pair.radius, d = c.pair.halfSpacing, R = c.pair.sheathRadius;
            const double expected = r < 1e-6 * d ? kPi * eps / std::log((2 * d / r) * (R * R - d * d) / (R * R + d * d))
                                                 : kPi * eps / std::acosh(d / r);
            EXPECT_TRUE(std::isfinite(solved->Maxwell().c11) && std::isfinite(solved->Maxwell().c12));
            EXPECT_LT(Relative(solved->Capacitance(), expected), 1e-9);
            EXPECT_LT(Relative(solved->ToSheath(Conductor::Positive), solved->ToSheath(Conductor::Negative)), 1e-9);
            EXPECT_LE(solved->Accuracy(), 1e-9);
        }
    }
}

// The working capacitance, 1 / (S11 - 2 S12 + S22) with S the inverse of the Maxwell matrix.
double FromInverse(const CapacitanceMatrix& c)
{
    const double determinant = c.c11 * c.c22 - c.c12 * c.c21;
    return determinant / (c.c22 + c.c11 + c.c12 + c.c21);
}

// A cable with its conductors named the other way round is the same cable: the same working
// capacitance and impedances, and its strongest fields swapped. Q1 / U is not: it counts the
// charge that the conductor nearer the sheath sends there.
TEST(ScreenedPair, AMirroredPairHasTheSameCapacitanceAndImpedances)
{
    TwoConductorGeometry moved = AsTwoConductors({0.5e-3, 2e-3, 2.6e-3, 1000, 1});
    TwoConductorGeometry mirrored = moved;
    moved.positive.x -= 0.05e-3;
    mirrored.negative.x += 0.05e-3;
    const ScreenedPair a(moved), b(mirrored);
    EXPECT_LT(Relative(a.Capacitance(), b.Capacitance()), 1e-10);
    EXPECT_LT(Relative(a.DifferentialImpedance(), b.DifferentialImpedance()), 1e-10);
    EXPECT_LT(Relative(a.CommonImpedance(), b.CommonImpedance()), 1e-10);
    EXPECT_LT(Relative(a.Capacitance(), FromInverse(a.Maxwell())), 1e-12);
    EXPECT_NEAR(a.Capacitance() * 1e12, 59.41, 0.005);
    EXPECT_NEAR(a.DifferentialImpedance(), 56.14, 0.005);
    const double q1 = (a.Maxwell().c11 - a.Maxwell().c12) / 2;
    EXPECT_GT(Relative(q1, a.Capacitance()), 0.1);
    const SurfacePoint &strongest = a.ConductorMaximum(Conductor::Positive),
                       &mirror = b.ConductorMaximum(Conductor::Negative);
    EXPECT_LT(Relative(strongest.field, mirror.field), 1e-10);
    EXPECT_NEAR(strongest.x, -mirror.x, 1e-12);
    EXPECT_LT(Relative(a.ConductorMaximum(Conductor::Negative).field, b.ConductorMaximum(Conductor::Positive).field),
              1e-10);
}

// Thin wires far from everything are line charges: in a sheath of radius R their potential
// coefficients are ln((R^2 - |c_i|^2) / (a_i R)) and ln(|R^2 - c_1 conj(c_2)| / (R |c_1 - c_2|)),
// over 2 pi eps, and C = 2 pi eps / (P11 - 2 P12 + P22), to (a / distance)^2.
TEST(ScreenedPair, ThinWiresHaveTheWorkingCapacitanceOfLineCharges)
{
    const double R = 10e-3, er = 2.5;
    const TwoConductorGeometry g{{1e-6, -3e-3, 1e-3}, {2e-6, 4e-3, -2e-3}, R, 100, er};
    const Complex c1(g.positive.x, g.positive.y), c2(g.negative.x, g.negative.y);
    const double p11 = std::log((R * R - std::norm(c1)) / (g.positive.radius * R));
    const double p22 = std::log((R * R - std::norm(c2)) / (g.negative.radius * R));
    const double p12 = std::log(std::abs(R * R - c1 * std::conj(c2)) / (R * std::abs(c1 - c2)));
    const double lineCharges = 2 * kPi * static_cast<double>(VacuumPermittivity) * er / (p11 - 2 * p12 + p22);
    const ScreenedPair pair(g);
    EXPECT_LT(Relative(pair.Capacitance(), lineCharges), 1e-7);
    EXPECT_LT(Relative(pair.DifferentialImpedance(), pair.Delay() / lineCharges), 1e-7);
}

} // namespace
} // namespace pairfield
