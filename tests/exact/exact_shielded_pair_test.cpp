#include "exact/exact_shielded_pair.h"

#include "exact/complex_plane.h"
#include "exact/exact_error.h"
#include "model/field_constants.h"
#include "model/shielded_pair.h"
#include "platform/floating_point_modes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace pairfield {

namespace {

constexpr double kEps0 = static_cast<double>(VacuumPermittivity);

double Relative(double value, double reference)
{
    return std::abs(value - reference) / std::abs(reference);
}

// Gaps of 1 % of the radius, to each side and to both: the geometries that need the most terms.
const PairGeometry kTightGeometries[] = {
    {1e-3, 1.01e-3, 100e-3, 100, 2.3},  // conductors nearly touching, sheath far
    {1e-3, 3e-3, 4.01e-3, 100, 2.3},    // a conductor nearly touching the sheath
    {1e-3, 1.01e-3, 2.02e-3, 100, 2.3}, // both at once
    {0.6e-3, 1.5e-3, 5e-3, 100, 2.3},   // the first worked example
};

// Far from the sheath the pair is two parallel cylinders in free space, solved in closed
// form by line charges +-lambda at the electrical axes +-a, a^2 = d^2 - r^2:
// C = pi eps / arccosh(d / r), and on the surface |E| = 2 a lambda / |z^2 - a^2|.
TEST(ExactShieldedPair, FarSheathGivesTwoCylindersInFreeSpace)
{
    for (const double ratio : {1.01, 1.1, 1.5, 3.0, 10.0}) {
        SCOPED_TRACE(ratio);
        const double r = 1e-3, d = ratio * r, U = 1000, er = 2.3;
        const ExactShieldedPair exact({r, d, 1e6 * d, U, er}); // the sheath moves C by (d/R)^2
        const double arccosh = std::acosh(ratio);
        EXPECT_LT(Relative(exact.Capacitance(), kPi * kEps0 * er / arccosh), 1e-9);
        EXPECT_LT(Relative(exact.Charge(), kPi * kEps0 * er / arccosh * U), 1e-9);

        const double lambda = U / 2 / arccosh;
        const double a = std::sqrt((d - r) * (d + r));
        double largest = 0;
        for (int k = 0; k <= 36; ++k) {
            const double angle = kPi * k / 36;
            const Complex z = -d + std::polar(r, angle);
            const double closedForm = 2 * a * lambda / std::abs(z * z - a * a);
            EXPECT_LT(Relative(exact.ConductorField(Conductor::Positive, angle), closedForm), 1e-9) << angle;
            largest = std::max(largest, closedForm);
        }
        // Without a sheath the most stressed point is point 1, facing the other conductor.
        EXPECT_EQ(exact.ConductorMaximum().angle, 0.0);
        EXPECT_LT(Relative(exact.ConductorMaximum().field, largest), 1e-9);
        EXPECT_LT(Relative(exact.ConductorMaximum().x, r - d), 1e-15);
    }
}

// The model's four line charges are exact for infinitely thin conductors: its field at
// point 1 and its capacitance approach the exact ones as r/d goes to zero.
TEST(ExactShieldedPair, ModelConvergesToItForThinConductors)
{
    ResetFloatingPoint();
    double previousField = 1, previousCapacitance = 1;
    for (const double ratio : {0.3, 0.1, 0.03, 0.01, 0.003, 0.001}) {
        SCOPED_TRACE(ratio);
        const double d = 1.5e-3, r = ratio * d, R = 5e-3;
        TShieldedPairInput input{r, d, R, 100, 2.3};
        TShieldedPairResult model;
        SolveShieldedPair(input, model);
        const ExactShieldedPair exact({r, d, R, 100, 2.3});
        const double fieldError = Relative(model.FieldStrength, exact.ConductorField(Conductor::Positive, 0));
        const double capacitanceError = Relative(model.Capacitance, exact.Capacitance());
        EXPECT_LT(fieldError, previousField / 5);
        EXPECT_LT(capacitanceError, previousCapacitance / 5);
        previousField = fieldError;
        previousCapacitance = capacitanceError;
    }
    EXPECT_LT(previousField, 1e-5);
    EXPECT_LT(previousCapacitance, 1e-7);
}

// With more multipoles the fit converges geometrically to the adaptive solution, and the
// accuracy each fit reports never understates its real error much.
TEST(ExactShieldedPair, ConvergesWithTheNumberOfTerms)
{
    for (const PairGeometry& geometry : kTightGeometries) {
        SCOPED_TRACE(geometry.sheathRadius);
        const ExactShieldedPair adaptive(geometry);
        EXPECT_LE(adaptive.Accuracy(), 1e-10);
        double previous = 1;
        for (const std::size_t terms : {4, 12, 20, 28}) {
            SCOPED_TRACE(terms);
            const ExactShieldedPair fixed(geometry, terms);
            const double error = std::max({Relative(fixed.Capacitance(), adaptive.Capacitance()),
                                           Relative(fixed.ConductorMaximum().field, adaptive.ConductorMaximum().field),
                                           Relative(fixed.ConductorField(Conductor::Positive, 0),
                                                    adaptive.ConductorField(Conductor::Positive, 0))});
            EXPECT_LT(error, previous / 3);
            EXPECT_LT(error, 10 * fixed.Accuracy());
            previous = std::max(error, 1e-13);
        }
    }
}

// The potential is odd in x and even in y; the field mirrors with it, and both conductors
// carry the same surface field.
TEST(ExactShieldedPair, FieldHasThePairsSymmetry)
{
    const ExactShieldedPair exact(kTightGeometries[2]);
    const double points[][2] = {{0, 0}, {-0.4e-3, 0.3e-3}, {-1.5e-3, 1.1e-3}, {0.2e-3, 1.9e-3}, {-1.9e-3, 0.05e-3}};
    for (const auto& p : points) {
        const double x = p[0], y = p[1];
        const FieldVector e = exact.Field(x, y);
        const FieldVector mirrorX = exact.Field(-x, y);
        const FieldVector mirrorY = exact.Field(x, -y);
        const double scale = std::hypot(e.x, e.y);
        EXPECT_NEAR(mirrorX.x, e.x, 1e-12 * scale);
        EXPECT_NEAR(mirrorX.y, -e.y, 1e-12 * scale);
        EXPECT_NEAR(mirrorY.x, e.x, 1e-12 * scale);
        EXPECT_NEAR(mirrorY.y, -e.y, 1e-12 * scale);
        EXPECT_NEAR(exact.Potential(-x, y), -exact.Potential(x, y), 1e-12 * 100);
        EXPECT_NEAR(exact.Potential(x, -y), exact.Potential(x, y), 1e-12 * 100);
    }
    EXPECT_NEAR(exact.Potential(0, 0), 0.0, 1e-13 * 100);
    for (int k = 0; k <= 12; ++k) {
        const double angle = kPi * k / 12;
        EXPECT_LT(Relative(exact.ConductorField(Conductor::Negative, angle),
                           exact.ConductorField(Conductor::Positive, angle)),
                  1e-12);
    }
}

// On every boundary the potential is what it must be and the field is normal to it, at
// points the fit never used; and Gauss's law around the positive conductor gives its charge.
TEST(ExactShieldedPair, BoundaryResidualAndChargeAreExact)
{
    for (const PairGeometry& g : kTightGeometries) {
        SCOPED_TRACE(g.sheathRadius);
        const ExactShieldedPair exact(g);
        const double U = g.voltage;
        for (int k = 0; k <= 1000; ++k) {
            const double angle = 2 * kPi * (k + 0.37) / 1000;
            const double c = std::cos(angle), s = std::sin(angle);
            // A hair inside the insulation, where the series is evaluated.
            const double inward = 1 + 1e-14;
            EXPECT_NEAR(exact.Potential(-g.halfSpacing + inward * g.radius * c, inward * g.radius * s), U / 2,
                        1e-10 * U);
            EXPECT_NEAR(exact.Potential(g.halfSpacing + inward * g.radius * c, inward * g.radius * s), -U / 2,
                        1e-10 * U);
            EXPECT_NEAR(exact.Potential(g.sheathRadius * c / inward, g.sheathRadius * s / inward), 0, 1e-10 * U);
            const FieldVector onConductor = exact.Field(-g.halfSpacing + inward * g.radius * c, inward * g.radius * s);
            EXPECT_LT(std::abs(-onConductor.x * s + onConductor.y * c),
                      1e-9 * std::hypot(onConductor.x, onConductor.y));
            const FieldVector onSheath = exact.Field(g.sheathRadius * c / inward, g.sheathRadius * s / inward);
            EXPECT_LT(std::abs(-onSheath.x * s + onSheath.y * c), 1e-9 * exact.SheathMaximum().field);
        }
        // Inside a conductor: its potential and no field.
        EXPECT_EQ(exact.Potential(-g.halfSpacing, 0), U / 2);
        EXPECT_EQ(exact.Field(g.halfSpacing, 0).x, 0.0);

        // The flux of E through a circle around the positive conductor, halfway to the nearer
        // boundary; the trapezoidal rule is exact to rounding for a smooth periodic integrand.
        const double gap = std::min(g.halfSpacing - g.radius, g.sheathRadius - g.halfSpacing - g.radius);
        const double rho = g.radius + gap / 2;
        const int count = 4000;
        double flux = 0;
        for (int k = 0; k < count; ++k) {
            const double angle = 2 * kPi * k / count;
            const FieldVector e = exact.Field(-g.halfSpacing + rho * std::cos(angle), rho * std::sin(angle));
            flux += (e.x * std::cos(angle) + e.y * std::sin(angle)) * rho * 2 * kPi / count;
        }
        EXPECT_LT(Relative(flux * kEps0 * g.permittivity, exact.Charge()), 1e-9);
    }
}

// The maxima are the largest values of the surface fields, found to the last digits.
TEST(ExactShieldedPair, MaximaAreTheLargestSurfaceFields)
{
    for (const PairGeometry& g : kTightGeometries) {
        SCOPED_TRACE(g.sheathRadius);
        const ExactShieldedPair exact(g);
        const SurfacePoint& conductor = exact.ConductorMaximum();
        const SurfacePoint& sheath = exact.SheathMaximum();
        for (int k = 0; k <= 20000; ++k) {
            const double angle = kPi * k / 20000;
            EXPECT_LE(exact.ConductorField(Conductor::Positive, angle), conductor.field * (1 + 1e-14));
            EXPECT_LE(exact.SheathField(2 * angle), sheath.field * (1 + 1e-14));
        }
        EXPECT_DOUBLE_EQ(exact.ConductorField(Conductor::Positive, conductor.angle), conductor.field);
        EXPECT_DOUBLE_EQ(std::hypot(conductor.x + g.halfSpacing, conductor.y), g.radius);
        EXPECT_DOUBLE_EQ(std::hypot(sheath.x, sheath.y), g.sheathRadius);
    }
}

// The sheath pulls the strongest field to the conductor's side facing it once it comes close.
TEST(ExactShieldedPair, CloseSheathMovesTheMaximumOffPointOne)
{
    const ExactShieldedPair tight({0.5e-3, 2e-3, 2.6e-3, 1000, 1});
    EXPECT_EQ(tight.ConductorMaximum().angle, kPi);
    EXPECT_GT(tight.ConductorMaximum().field, 2 * tight.ConductorField(Conductor::Positive, 0));
    const ExactShieldedPair roomy({0.5e-3, 2e-3, 10e-3, 1000, 1});
    EXPECT_EQ(roomy.ConductorMaximum().angle, 0.0);
}

TEST(ExactShieldedPair, VoltageScalesTheFieldAndNotTheCapacitance)
{
    const PairGeometry g = kTightGeometries[3];
    const ExactShieldedPair base(g);
    PairGeometry reversed = g;
    reversed.voltage = -3 * g.voltage;
    const ExactShieldedPair other(reversed);
    EXPECT_DOUBLE_EQ(other.Capacitance(), base.Capacitance());
    EXPECT_DOUBLE_EQ(other.ConductorMaximum().field, 3 * base.ConductorMaximum().field);
    EXPECT_DOUBLE_EQ(other.Field(0, 0).x, -3 * base.Field(0, 0).x);
    reversed.voltage = 0;
    EXPECT_EQ(ExactShieldedPair(reversed).ConductorMaximum().field, 0.0);
}

struct RefusedGeometry {
    const char* what;
    PairGeometry geometry;
    const char* message;
};

class RefusedGeometryTest : public ::testing::TestWithParam<RefusedGeometry> {};

TEST_P(RefusedGeometryTest, IsAnError)
{
    try {
        ExactShieldedPair exact(GetParam().geometry);
        FAIL() << "accepted";
    } catch (const ExactError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    ExactShieldedPair, RefusedGeometryTest,
    ::testing::Values(
        RefusedGeometry{"touching", {1.5e-3, 1.5e-3, 5e-3, 100, 2.3}, "touch or overlap"},
        RefusedGeometry{"overlapping", {2e-3, 1.5e-3, 5e-3, 100, 2.3}, "touch or overlap"},
        RefusedGeometry{"touching the sheath", {0.6e-3, 1.5e-3, 2.1e-3, 100, 2.3}, "touches or crosses"},
        RefusedGeometry{"crossing the sheath", {0.6e-3, 1.5e-3, 2e-3, 100, 2.3}, "touches or crosses"},
        RefusedGeometry{"sheath inside the gap", {0.6e-3, 5e-3, 2e-3, 100, 2.3}, "touches or crosses"},
        RefusedGeometry{"zero radius", {0, 1.5e-3, 5e-3, 100, 2.3}, "the radius of the positive conductor, 0 mm"},
        RefusedGeometry{"negative radius", {-0.6e-3, 1.5e-3, 5e-3, 100, 2.3}, "is not positive"},
        RefusedGeometry{"negative sheath", {0.6e-3, 1.5e-3, -5e-3, 100, 2.3}, "the sheath radius, -5 mm"},
        RefusedGeometry{"zero permittivity", {0.6e-3, 1.5e-3, 5e-3, 100, 0}, "permittivity must be positive"},
        RefusedGeometry{"negative permittivity", {0.6e-3, 1.5e-3, 5e-3, 100, -2.3}, "permittivity must be positive"},
        RefusedGeometry{"not a number", {0.6e-3, kNaN, 5e-3, 100, 2.3}, "finite"},
        RefusedGeometry{"infinite voltage", {0.6e-3, 1.5e-3, 5e-3, kInf, 2.3}, "finite"},
        RefusedGeometry{"gap of 1e-6 of the radius", {1e-3, 1.000001e-3, 5e-3, 100, 2.3}, "accuracy"}),
    [](const ::testing::TestParamInfo<RefusedGeometry>& param) {
        std::string name = param.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace

} // namespace pairfield
