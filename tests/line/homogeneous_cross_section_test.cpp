#include "line/homogeneous_cross_section.h"

#include "exact/complex_plane.h"
#include "exact/exact_two_conductors.h"
#include "line/boundary_quadrature.h"
#include "line/potential_solutions.h"
#include "model/field_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace pairfield {
namespace {

double Relative(double value, double reference)
{
    return std::abs(value - reference) / std::abs(reference);
}

// P11 - P12 - P21 + P22: the differential mode's (+1, -1) share of a surface factor.
double Loop(const LineMatrix<double>& p)
{
    return Form(p, 1, -1);
}

// A symmetric pair, a tight asymmetric one near the sheath, and conductors off the axis.
const TwoConductorGeometry kGeometries[] = {
    {{0.5e-3, -0.7e-3, 0}, {0.5e-3, 0.7e-3, 0}, 2.6e-3, 1, 2.3},
    {{1e-3, -1.0e-3, 0}, {0.5e-3, 0.505e-3, 0.05e-3}, 4e-3, 1, 1},
    {{0.6e-3, -1.5e-3, 0.4e-3}, {0.35e-3, 1.2e-3, -0.9e-3}, 3e-3, 1, 2.3},
};

// The second solve repeats the exact solution's own fit: its differential combination has the
// exact solution's field on all three boundaries, and its charges, integrated round each
// boundary, are the Maxwell matrix.
TEST(PotentialSolutions, AreTheExactSolutionsOnes)
{
    for (const TwoConductorGeometry& geometry : kGeometries) {
        const PotentialSolutions solutions(geometry);
        const ExactTwoConductors exact(geometry);
        for (const double angle : {0.0, 1.0, -2.5, kPi}) {
            const auto [first, second] = solutions.OnConductor(Conductor::Negative, angle);
            EXPECT_LT(Relative(std::abs(first - second) / 2, exact.ConductorField(Conductor::Negative, angle)), 1e-12);
            const auto [onSheath1, onSheath2] = solutions.OnSheath(angle);
            EXPECT_LT(Relative(std::abs(onSheath1 - onSheath2) / 2, exact.SheathField(angle)), 1e-12);
        }
        const double eps = static_cast<double>(VacuumPermittivity) * geometry.permittivity;
        const CapacitanceMatrix& c = solutions.Maxwell();
        const auto charges = [&](Conductor conductor, double radius) {
            return IntegrateAround(
                [&](double angle) {
                    const auto normal = solutions.OnConductor(conductor, angle);
                    return std::array<double, 3>{eps * radius * normal[0], eps * radius * normal[1], 0.0};
                },
                0.0, 0.0);
        };
        const auto onPositive = charges(Conductor::Positive, geometry.positive.radius);
        const auto onNegative = charges(Conductor::Negative, geometry.negative.radius);
        EXPECT_LT(Relative(onPositive[0], c.c11), 1e-9);
        EXPECT_LT(Relative(onPositive[1], c.c12), 1e-9);
        EXPECT_LT(Relative(onNegative[0], c.c21), 1e-9);
        EXPECT_LT(Relative(onNegative[1], c.c22), 1e-9);
    }
}

// A coaxial line: conductor 1 centred, conductor 2 a thread of 1e-9 of the sheath radius. The
// unit charge on the centre has the density 1 / (2 pi r) and its return on the sheath
// 1 / (2 pi R); the uncharged thread in the field 1 / (2 pi eps rho) carries the density
// cos(theta) / (pi rho) of a cylinder in a uniform field, r2 / (pi rho^2) in its factor.
TEST(HomogeneousCrossSection, CoaxialLineHasTheClosedForm)
{
    const double r = 1e-3, sheath = 5e-3, thread = 5e-12, rho = 2.5e-3;
    const LineCrossSection section = HomogeneousCrossSection({{r, 0, 0}, {thread, rho, 0}, sheath, 1, 2.0});
    EXPECT_LT(Relative(section.conductorSurface[0].m11, 1 / (2 * kPi * r)), 1e-9);
    EXPECT_LT(Relative(section.conductorSurface[1].m11, thread / (kPi * rho * rho)), 1e-6);
    EXPECT_LT(Relative(section.sheathSurface.m11, 1 / (2 * kPi * sheath)), 1e-9);
    EXPECT_LT(Relative(section.conductorSurface[1].m22, 1 / (2 * kPi * thread)), 1e-9);
}

// Two equal wires, centres D apart, in a sheath ever farther away: the loop's factor tends to
// (1 / (pi r)) (D / 2r) / sqrt((D / 2r)^2 - 1), the charge of each wire crowding towards the
// other, by (D / R)^2, and the sheath's share vanishes as (D / R)^3; also with a gap of 1 % of
// the radius, where the charge crowds into a tenth of the perimeter.
TEST(HomogeneousCrossSection, TwoWiresInFreeSpaceHaveTheClosedForm)
{
    const double r = 0.5e-3;
    for (const double x : {1.2, 1.01}) {
        const double spacing = 2 * r * x, closedForm = 1 / (kPi * r) * x / std::sqrt(x * x - 1);
        for (const double sheath : {0.12, 120.0}) {
            const LineCrossSection section = HomogeneousCrossSection(
                {{r, -spacing / 2, 0}, {r, spacing / 2, 0}, sheath, 1, 1});
            const double ratio = spacing / sheath;
            const double conductors = Loop(section.conductorSurface[0]) + Loop(section.conductorSurface[1]);
            EXPECT_LT(Relative(conductors, closedForm), ratio * ratio) << x << ' ' << sheath;
            EXPECT_LT(Loop(section.sheathSurface) / closedForm, ratio * ratio * ratio) << x << ' ' << sheath;
            if (sheath > 1) {
                EXPECT_LT(Relative(conductors, closedForm), 1e-9) << x;
            }
            // The two wires mirror each other.
            EXPECT_LT(Relative(section.conductorSurface[0].m11, section.conductorSurface[1].m22), 1e-12);
            EXPECT_LT(Relative(section.conductorSurface[0].m12, section.conductorSurface[1].m12), 1e-9);
        }
    }
}

} // namespace
} // namespace pairfield
