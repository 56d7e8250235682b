#include "exact/insulated_multipoles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

namespace pairfield {
namespace {

using Complex = std::complex<double>;

// Centres on a diameter of the sheath are solved in real arithmetic, and equal bodies either side
// of its centre by the two modes of one body: each gives what the general complex solution gives
// for the same cable a hair (1e-13 of the sheath radius) off the diameter, to within that hair's
// effect. The data cable with gaps of 1 %, the same turned by 0.7 rad, and unequal bodies on a
// diameter off the axis (er 4.5 and 3, insulations 1 % apart, the larger 1 % from the sheath).
TEST(InsulatedMultipoles, SymmetriesGiveTheGeneralSolution)
{
    const Complex turn = std::polar(1.0, 0.7), diagonal(0.8, 0.6);
    const double c = 0.5025 / 1.0075, a = 0.5 / 1.0075, r = 0.25 / 1.0075;
    const double big = 0.45 / 0.9045, small = 0.3 / 0.9045;
    struct Case {
        InsulatedBody bodies[2];
        double filler;
    };
    const Case cases[] = {
        {{{-c, r, a, 2.3}, {c, r, a, 2.3}}, 1.0},
        {{{-c * turn, r, a, 2.3}, {c * turn, r, a, 2.3}}, 1.0},
        {{{-big * diagonal, 0.3 / 0.9045, big, 4.5}, {0.303 / 0.9045 * diagonal, 0.2 / 0.9045, small, 3}}, 1.0},
    };
    for (const Case& symmetric : cases) {
        SCOPED_TRACE(symmetric.bodies[0].centre.real());
        Case general = symmetric;
        general.bodies[1].centre += 1e-13 * Complex(0, 1) * symmetric.bodies[1].centre /
                                    std::abs(symmetric.bodies[1].centre);
        const std::size_t orders = 100;
        const InsulatedMultipoles fast(symmetric.bodies, symmetric.filler, orders);
        const InsulatedMultipoles reference(general.bodies, general.filler, orders);
        for (int p = 0; p < 2; ++p) {
            const MultipoleField &f = fast.Unit(p), &g = reference.Unit(p);
            const double charge = std::abs(reference.Charge(g, p));
            for (int i = 0; i < 2; ++i)
                EXPECT_NEAR(fast.Charge(f, i), reference.Charge(g, i), 1e-10 * charge);
            // The residual, a sum of the orders beyond N, to the iterations' own agreement: GMRES
            // stops each solution within 1e-12 of its multipoles, at different steps.
            EXPECT_NEAR(fast.PotentialResidual(), reference.PotentialResidual(), 1e-3 * reference.PotentialResidual());
            // The field round each insulation, inside and out, and on the sheath.
            double scale = 0.0, worst = 0.0;
            for (int k = 0; k < 16; ++k) {
                const Complex direction = std::polar(1.0, 2 * std::acos(-1.0) * (k + 0.25) / 16);
                for (int i = 0; i < 2; ++i) {
                    const InsulatedBody& body = symmetric.bodies[i];
                    const Complex outside = body.centre + 1.001 * body.insulationRadius * direction;
                    const Complex inside = body.centre + 0.999 * body.insulationRadius * direction;
                    const Complex slopes[][2] = {
                        {fast.FillerSlope(f, outside), reference.FillerSlope(g, outside)},
                        {fast.InsulationSlope(f, i, inside), reference.InsulationSlope(g, i, inside)}};
                    for (const auto& pair : slopes) {
                        scale = std::max(scale, std::abs(pair[1]));
                        worst = std::max(worst, std::abs(pair[0] - pair[1]));
                    }
                }
                const Complex onSheath[2] = {fast.FillerSlope(f, direction), reference.FillerSlope(g, direction)};
                worst = std::max(worst, std::abs(onSheath[0] - onSheath[1]));
            }
            EXPECT_LT(worst, 1e-9 * scale);
        }
    }
}

} // namespace
} // namespace pairfield
