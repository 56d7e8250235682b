#include "exact/exact_two_conductors.h"

#include "exact/complex_plane.h"
#include "exact/exact_shielded_pair.h"
#include "model/field_constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pairfield {
namespace {

constexpr double kEps0 = static_cast<double>(VacuumPermittivity);

double Relative(double value, double reference)
{
    return std::abs(value - reference) / std::abs(reference);
}

// The inverse of the Maxwell matrix: the potential coefficients.
struct Potentials {
    double p11, p12, p22;
};

Potentials Inverse(const CapacitanceMatrix& c)
{
    const double det = c.c11 * c.c22 - c.c12 * c.c21;
    return {c.c22 / det, -c.c12 / det, c.c11 / det};
}

// Unequal conductors anywhere, loose and with gaps of 1 % of the smaller radius, up to all
// three at once with radii 1:10.
const TwoConductorGeometry kGeometries[] = {
    {{0.6e-3, -1.5e-3, 0.4e-3}, {0.35e-3, 1.2e-3, -0.9e-3}, 3e-3, 100, 2.3},
    {{1e-3, -1.0e-3, 0}, {0.5e-3, 0.505e-3, 0.2e-3}, 4e-3, 1000, 1},                  // conductors 1 % apart
    {{1e-3, -0.2e-3, 1.979924e-3}, {0.8e-3, 0.3e-3, -1.5e-3}, 3e-3, 1000, 1},         // one 1 % from the sheath
    {{0.2e-3, -2.6e-3, 1e-3}, {0.2e-3, 2.5e-3, -0.9e-3}, 3e-3, 500, 4},               // far apart, small K12
    {{1.5e-3, -1.4985e-3, 0}, {0.15e-3, -2.5465473e-3, 1.27634208e-3}, 3e-3, 100, 1}, // all three 1 %
};

// Swapping the conductors swaps c11 and c22 and keeps c12; mirroring in y keeps all: each is
// a different fit, so this holds the reciprocity c12 = c21 of the solution, not of the code.
TEST(ExactTwoConductors, CapacitanceMatrixIsReciprocal)
{
    for (const TwoConductorGeometry& g : kGeometries) {
        SCOPED_TRACE(g.negative.x);
        const ExactTwoConductors exact(g);
        const CapacitanceMatrix c = exact.Maxwell();
        EXPECT_EQ(c.c12, c.c21);
        EXPECT_LE(exact.Accuracy(), ExactTwoConductors::kPromisedAccuracy);
        const ExactTwoConductors swapped({g.negative, g.positive, g.sheathRadius, g.voltage, g.permittivity});
        EXPECT_LT(Relative(swapped.Maxwell().c11, c.c22), 1e-10);
        EXPECT_LT(Relative(swapped.Maxwell().c22, c.c11), 1e-10);
        EXPECT_LT(Relative(swapped.Maxwell().c12, c.c12), 1e-10);
        TwoConductorGeometry mirrored = g;
        mirrored.positive.y = -g.positive.y;
        mirrored.negative.y = -g.negative.y;
        const ExactTwoConductors mirror(mirrored);
        EXPECT_LT(Relative(mirror.Maxwell().c12, c.c12), 1e-10);
        EXPECT_LT(Relative(mirror.ConductorMaximum(Conductor::Negative).field,
                           exact.ConductorMaximum(Conductor::Negative).field),
                  1e-10);
        EXPECT_NEAR(mirror.ConductorMaximum(Conductor::Negative).angle,
                    -exact.ConductorMaximum(Conductor::Negative).angle, 1e-6);
    }
}

// The symmetric pair solved as two general conductors gives what the symmetric solver gives, to
// 1e-10 in every value: the capacitances, the field at each conductor's point 1 and the maxima.
// The fitted third boundary is the sheath when the conductors are closest to each other, else the
// negative conductor; its maximum is the value a fit that only just meets 5e-10 leaves furthest off.
TEST(ExactTwoConductors, AgreesWithTheSymmetricSolver)
{
    const PairGeometry pairs[] = {
        // The worked examples, the close sheath, gaps of 1 % between the conductors, to the sheath
        // and both; the last has the strongest field where the annulus of its conductor and the
        // sheath is cut for the half plane, which must be closed to far better than 1e-9.
        {0.6e-3, 1.5e-3, 5e-3, 100, 2.3},
        {0.45e-3, 1e-3, 3.5e-3, 500, 2.2},
        {0.5e-3, 2e-3, 2.6e-3, 1000, 1},
        {1e-3, 1.01e-3, 10e-3, 100, 1},
        {1e-3, 3e-3, 4.01e-3, 100, 1},
        {1e-3, 1.005e-3, 2.015e-3, 100, 1},
        {1.4570633e-3, 1.4962283e-3, 3.2192268e-3, 100, 1},
        // The worst of 12 000 random pairs, which a fit of 5 or 6 terms left 1.3e-10 to 2.5e-10
        // off on the sheath (the first three) or on the negative conductor and its point 1.
        {1.3091842e-3, 1.33202344e-3, 43.3934644e-3, 100, 1},
        {0.445358917e-3, 0.449641035e-3, 13.5025931e-3, 100, 1},
        {2.19183652e-3, 3.23053978e-3, 19.2661069e-3, 100, 1},
        {0.723460259e-3, 0.809877105e-3, 2.01017329e-3, 100, 1},
        {0.279649388e-3, 0.455587844e-3, 1.91007669e-3, 100, 1},
        {0.785808442e-3, 1.76254851e-3, 2.61717751e-3, 100, 1},
        // Radii of a few nanometres, a thin wire, conductors six radii apart 1 % from the sheath,
        // and a pair 1 % apart in a sheath a thousand radii away.
        {1.99640632e-9, 13.719442e-9, 15.8756124e-9, 100, 1},
        {1e-9, 1e-3, 3e-3, 100, 1},
        {1e-3, 6e-3, 7.01e-3, 100, 1},
        {1e-3, 1.005e-3, 1, 100, 1},
    };
    const double agreement = 1e-10;
    for (const PairGeometry& pair : pairs) {
        SCOPED_TRACE(testing::Message() << pair.radius << ", " << pair.halfSpacing << ", " << pair.sheathRadius);
        const ExactShieldedPair symmetric(pair);
        const ExactTwoConductors general(AsTwoConductors(pair));
        const CapacitanceMatrix& c = general.Maxwell();
        const double common = ExactShieldedPair::CommonModeCapacitance(pair);
        EXPECT_LT(Relative((c.c11 - c.c12) / 2, symmetric.Capacitance()), agreement);
        EXPECT_LT(Relative(c.c11 + c.c12, common), agreement);
        EXPECT_LT(Relative(c.c12, common / 2 - symmetric.Capacitance()), agreement);
        EXPECT_LT(Relative(c.c22, c.c11), agreement);
        // Point 1 of either conductor against the positive one's, which the symmetric solver
        // evaluates from its own centre (from the positive centre, 2d away, the thin wire's negative
        // point would lose digits). A thin wire's field is the same all round it to 1e-6, and its
        // maximum has no angle to speak of.
        const SurfacePoint& strongest = symmetric.ConductorMaximum();
        for (const Conductor conductor : {Conductor::Positive, Conductor::Negative}) {
            EXPECT_LT(Relative(general.ConductorField(conductor, 0), symmetric.ConductorField(Conductor::Positive, 0)),
                      agreement);
            EXPECT_LT(Relative(general.ConductorMaximum(conductor).field, strongest.field), agreement);
            if (pair.radius > 1e-5 * pair.halfSpacing) {
                EXPECT_NEAR(std::abs(std::remainder(general.ConductorMaximum(conductor).angle, kPi)),
                            std::remainder(strongest.angle, kPi), 1e-6);
            }
        }
        EXPECT_LT(Relative(general.SheathMaximum().field, symmetric.SheathMaximum().field), agreement);
    }
}

// The closed forms of the limits, with the accuracy promised.
TEST(ExactTwoConductors, ReachesTheClosedFormsOfItsLimits)
{
    const double eps = kEps0 * 2.3;
    // Two cylinders of radii a, b at centre distance D in free space (the sheath 1e5 D away):
    // the capacitance between them, 1 / (P11 - 2 P12 + P22).
    for (const double gap : {0.01, 0.3, 3.0}) {
        SCOPED_TRACE(gap);
        const double a = 1e-3, b = 0.4e-3, D = a + b + gap * b;
        const ExactTwoConductors pair({{a, -0.5 * D, 0}, {b, 0.5 * D, 0}, 1e5 * D, 100, 2.3});
        const Potentials p = Inverse(pair.Maxwell());
        EXPECT_LT(Relative(1 / (p.p11 - 2 * p.p12 + p.p22),
                           2 * kPi * eps / std::acosh((D * D - a * a - b * b) / (2 * a * b))),
                  1e-9);
    }
    // One conductor off the sheath's centre by e, the other tiny and floating: 1 / P11 is the
    // eccentric coaxial line's capacitance, and the coaxial line's when e = 0.
    const double R = 5e-3, a = 1e-3;
    for (const double e : {0.0, 1e-3, 3.9e-3, 3.95e-3}) {
        SCOPED_TRACE(e);
        const ExactTwoConductors line({{a, -e, 0}, {1e-9, 4.5e-3, 0}, R, 100, 2.3});
        const double closedForm = e == 0 ? 2 * kPi * eps / std::log(R / a)
                                         : 2 * kPi * eps / std::acosh((R * R + a * a - e * e) / (2 * R * a));
        EXPECT_LT(Relative(1 / Inverse(line.Maxwell()).p11, closedForm), 1e-9);
    }
    // Two thin wires in the sheath: C = pi eps / ln((2d / r) (R^2 - d^2) / (R^2 + d^2)), to (r / d)^2.
    const double d = 1.5e-3, r = 1e-5 * d;
    const ExactTwoConductors thin({{r, -d, 0}, {r, d, 0}, R, 100, 2.3});
    const CapacitanceMatrix& c = thin.Maxwell();
    EXPECT_LT(Relative((c.c11 - c.c12) / 2, kPi * eps / std::log((2 * d / r) * (R * R - d * d) / (R * R + d * d))),
              1e-9);
}

// On both conductors the potential is +-U/2 and the field normal (to the promise, against the
// conductor's strongest field), on the sheath the potential is 0, and Gauss's law around the
// positive conductor gives its charge in the differential mode.
TEST(ExactTwoConductors, BoundaryConditionsAndChargeHold)
{
    for (const TwoConductorGeometry& g : kGeometries) {
        SCOPED_TRACE(g.negative.x);
        const ExactTwoConductors exact(g);
        const double U = g.voltage, promised = ExactTwoConductors::kPromisedAccuracy;
        for (int k = 0; k < 2000; ++k) {
            const double angle = 2 * kPi * (k + 0.37) / 2000;
            const double c = std::cos(angle), s = std::sin(angle);
            const double inward = 1 + 1e-13;
            const RoundConductor* conductors[] = {&g.positive, &g.negative};
            for (int i = 0; i < 2; ++i) {
                const RoundConductor& w = *conductors[i];
                const double x = w.x + inward * w.radius * c, y = w.y + inward * w.radius * s;
                EXPECT_NEAR(exact.Potential(x, y), i == 0 ? U / 2 : -U / 2, promised * U);
                const FieldVector e = exact.Field(x, y);
                const double strongest =
                    exact.ConductorMaximum(i == 0 ? Conductor::Positive : Conductor::Negative).field;
                EXPECT_LT(std::abs(-e.x * s + e.y * c), promised * strongest);
            }
            EXPECT_NEAR(exact.Potential(g.sheathRadius * c / inward, g.sheathRadius * s / inward), 0, promised * U);
        }
        EXPECT_EQ(exact.Potential(g.negative.x, g.negative.y), -U / 2);
        EXPECT_EQ(exact.Field(g.positive.x, g.positive.y).x, 0.0);
        EXPECT_EQ(exact.Potential(g.sheathRadius, 1e-3), 0.0);

        // The flux through a circle around the positive conductor, halfway into its narrowest gap.
        const RoundConductor& p = g.positive;
        const double toOther = std::hypot(g.negative.x - p.x, g.negative.y - p.y) - p.radius - g.negative.radius;
        const double toSheath = g.sheathRadius - std::hypot(p.x, p.y) - p.radius;
        const double rho = p.radius + std::min(toOther, toSheath) / 2;
        const int count = 20000;
        double flux = 0;
        for (int k = 0; k < count; ++k) {
            const double angle = 2 * kPi * k / count;
            const FieldVector e = exact.Field(p.x + rho * std::cos(angle), p.y + rho * std::sin(angle));
            flux += (e.x * std::cos(angle) + e.y * std::sin(angle)) * rho * 2 * kPi / count;
        }
        const CapacitanceMatrix& m = exact.Maxwell();
        EXPECT_LT(Relative(flux * kEps0 * g.permittivity, (m.c11 - m.c12) * U / 2), 1e-9);
    }
}

// The maxima are the largest surface fields, found to the last digits.
TEST(ExactTwoConductors, MaximaAreTheLargestSurfaceFields)
{
    for (const TwoConductorGeometry& g : kGeometries) {
        SCOPED_TRACE(g.negative.x);
        const ExactTwoConductors exact(g);
        for (const Conductor conductor : {Conductor::Positive, Conductor::Negative}) {
            const SurfacePoint& strongest = exact.ConductorMaximum(conductor);
            const RoundConductor& w = conductor == Conductor::Positive ? g.positive : g.negative;
            EXPECT_LT(Relative(std::hypot(strongest.x - w.x, strongest.y - w.y), w.radius), 1e-12);
            EXPECT_DOUBLE_EQ(exact.ConductorField(conductor, strongest.angle), strongest.field);
            for (int k = 0; k < 40000; ++k)
                EXPECT_LE(exact.ConductorField(conductor, -kPi + 2 * kPi * k / 40000), strongest.field * (1 + 1e-13));
        }
        for (int k = 0; k < 40000; ++k)
            EXPECT_LE(exact.SheathField(-kPi + 2 * kPi * k / 40000), exact.SheathMaximum().field * (1 + 1e-13));
    }
}

// With more multipoles the fit converges to the adaptive solution, and the accuracy each fit
// reports never understates its real error much.
TEST(ExactTwoConductors, ConvergesWithTheNumberOfTerms)
{
    for (const TwoConductorGeometry& g : kGeometries) {
        SCOPED_TRACE(g.negative.x);
        const ExactTwoConductors adaptive(g);
        const ExactTwoConductors reference(g, 2 * adaptive.Multipoles());
        for (const std::size_t terms : {4, 8, 12}) {
            SCOPED_TRACE(terms);
            const ExactTwoConductors fixed(g, terms);
            const CapacitanceMatrix &a = fixed.Maxwell(), &b = reference.Maxwell();
            const double error = std::max({Relative(a.c11, b.c11), Relative(a.c22, b.c22), Relative(a.c12, b.c12),
                                           Relative(a.c11 + a.c12, b.c11 + b.c12),
                                           Relative(fixed.ConductorMaximum(Conductor::Positive).field,
                                                    reference.ConductorMaximum(Conductor::Positive).field)});
            EXPECT_LT(error, 10 * fixed.Accuracy());
        }
        EXPECT_LT(Relative(adaptive.Maxwell().c12, reference.Maxwell().c12), 1e-9);
    }
}

// The search's solution of the conductors alone gives what the solution of as many terms gives,
// to the last bit, whichever boundary is fitted: the sheath or either conductor.
TEST(ExactTwoConductors, ConductorsAloneGiveTheSolutionsValuesToTheBit)
{
    for (const TwoConductorGeometry& g : kGeometries) {
        SCOPED_TRACE(g.negative.x);
        for (const std::size_t terms : {5, 9}) {
            const ExactTwoConductors full(g, terms);
            const ExactTwoConductors::ConductorsField alone = ExactTwoConductors::CapacitancesAndConductorField(g,
                                                                                                                terms);
            EXPECT_EQ(alone.maxwell.c11, full.Maxwell().c11);
            EXPECT_EQ(alone.maxwell.c12, full.Maxwell().c12);
            EXPECT_EQ(alone.maxwell.c22, full.Maxwell().c22);
            EXPECT_EQ(alone.strongest, std::max(full.ConductorMaximum(Conductor::Positive).field,
                                                full.ConductorMaximum(Conductor::Negative).field));
        }
    }
}

} // namespace
} // namespace pairfield
