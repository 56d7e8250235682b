#include "exact/tolerance_worst_case.h"

#include "exact/exact_error.h"
#include "exact/screened_pair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace pairfield {
namespace {

// The search holds its own against a brute force over the boundary of the set (both centres
// anywhere on their circles of tolerance, the diameters at their bounds), where the extremes lie.
TEST(ToleranceWorstCase, IsNoWorseThanABruteForce)
{
    const ToleranceSet sets[] = {
        {AsTwoConductors({0.6e-3, 1.5e-3, 5e-3, 100, 2.3}), 0.1e-3, 0.0},
        {{{0.5e-3, -1.4e-3, 0.2e-3}, {0.4e-3, 1.5e-3, 0}, 3e-3, 1000, 1}, 0.1e-3, 0.04e-3},
    };
    for (const ToleranceSet& set : sets) {
        SCOPED_TRACE(set.nominal.negative.radius);
        const ToleranceWorstCase worst = FindWorstCase(set);
        double field = 0, smallestC = INFINITY, largestC = 0, smallestZ = INFINITY, largestZ = 0;
        const int steps = 16;
        for (const double size : set.diameter > 0 ? std::vector<double>{-1, 1} : std::vector<double>{0}) {
            for (int i = 0; i < steps; ++i) {
                for (int j = 0; j < steps; ++j) {
                    TwoConductorGeometry g = set.nominal;
                    const double a = 2 * std::numbers::pi * i / steps, b = 2 * std::numbers::pi * j / steps;
                    g.positive = {g.positive.radius + size * set.diameter / 2, g.positive.x + set.offset * std::cos(a),
                                  g.positive.y + set.offset * std::sin(a)};
                    g.negative = {g.negative.radius + size * set.diameter / 2, g.negative.x + set.offset * std::cos(b),
                                  g.negative.y + set.offset * std::sin(b)};
                    const ScreenedPair pair(g);
                    field = std::max({field, pair.ConductorMaximum(Conductor::Positive).field,
                                      pair.ConductorMaximum(Conductor::Negative).field});
                    smallestC = std::min(smallestC, pair.Capacitance());
                    largestC = std::max(largestC, pair.Capacitance());
                    smallestZ = std::min(smallestZ, pair.CommonImpedance());
                    largestZ = std::max(largestZ, pair.CommonImpedance());
                }
            }
        }
        EXPECT_GE(worst.field.value, field * (1 - 1e-6));
        EXPECT_GE(worst.largestCapacitance.value, largestC * (1 - 1e-6));
        EXPECT_LE(worst.smallestCapacitance.value, smallestC * (1 + 1e-6));
        EXPECT_GE(worst.largestCommonImpedance.value, largestZ * (1 - 1e-6));
        EXPECT_LE(worst.smallestCommonImpedance.value, smallestZ * (1 + 1e-6));
        // Each extreme is a geometry of the set, solved again to the same value.
        const ToleranceArgument& at = worst.field.argument;
        EXPECT_LE(std::hypot(at.dx1, at.dy1), set.offset * (1 + 1e-12));
        EXPECT_LE(std::abs(at.radius2 - set.nominal.negative.radius), set.diameter / 2 * (1 + 1e-12));
        const ScreenedPair again(at.geometry);
        EXPECT_DOUBLE_EQ(again.ConductorMaximum(worst.conductor).field, worst.field.value);
    }
}

// A displacement of 0.05 mm in the tight sheath nearly doubles the strongest field.
TEST(ToleranceWorstCase, TightSheathNearlyDoublesTheField)
{
    const ToleranceSet set{AsTwoConductors({0.5e-3, 2e-3, 2.6e-3, 1000, 1}), 0.05e-3, 0.0};
    const ToleranceWorstCase worst = FindWorstCase(set);
    const double nominal = ScreenedPair(set.nominal).ConductorMaximum(Conductor::Positive).field;
    EXPECT_GT(worst.field.value, 1.8 * nominal);
    EXPECT_LT(worst.field.value, 2.2 * nominal);
}

TEST(ToleranceWorstCase, RefusesASetWithGeometriesThatTouch)
{
    const TwoConductorGeometry nominal = AsTwoConductors({0.5e-3, 1e-3, 3e-3, 100, 1});
    const struct {
        double offset, diameter;
        const char* message;
    } table[] = {
        {0.5e-3, 0,
         "the conductors could touch: displaced by the offset tolerance their centres come as close as "
         "1 mm, not more than the largest sum of their radii, 1 mm"},
        {0.4e-3, 0.5e-3, "the conductors could touch"},
        {0.1e-3, 1.2e-3, "allows a diameter of zero"},
        {-1e-3, 0, "the tolerances must be finite and not negative"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.message);
        try {
            FindWorstCase({nominal, row.offset, row.diameter});
            ADD_FAILURE() << "accepted";
        } catch (const ExactError& error) {
            EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos) << error.what();
        }
    }
    try {
        FindWorstCase({AsTwoConductors({0.5e-3, 2e-3, 2.6e-3, 100, 1}), 0.11e-3, 0});
        ADD_FAILURE() << "accepted";
    } catch (const ExactError& error) {
        EXPECT_NE(std::string(error.what()).find("a conductor could touch the sheath"), std::string::npos);
    }
}

} // namespace
} // namespace pairfield
