#include "exact/tolerance_worst_case.h"

#include "exact/complex_plane.h"
#include "exact/exact_error.h"
#include "exact/screened_pair.h"
#include "platform/parallel_for.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace pairfield {
namespace {

// The values the search reports, at a geometry of the set's boundary: both centres displaced by
// the full offset in the directions a and b, the diameters at their bounds (s1, s2 = -1 or 1).
struct Sample {
    double field, capacitance, common;
};

Sample Solve(const ToleranceSet& set, double a, double b, double s1, double s2)
{
    TwoConductorGeometry g = set.nominal;
    g.positive = {g.positive.radius + s1 * set.diameter / 2, g.positive.x + set.offset * std::cos(a),
                  g.positive.y + set.offset * std::sin(a)};
    g.negative = {g.negative.radius + s2 * set.diameter / 2, g.negative.x + set.offset * std::cos(b),
                  g.negative.y + set.offset * std::sin(b)};
    const ScreenedPair pair(g);
    return {
        std::max(pair.ConductorMaximum(Conductor::Positive).field, pair.ConductorMaximum(Conductor::Negative).field),
        pair.Capacitance(), pair.CommonImpedance()};
}

// The largest of sign times a value over the boundary of the set, where the extremes lie: every
// pair of directions on a grid of 32 by 32 with the diameters at their bounds, then twice a grid
// five times finer round the best. Its last step, a hundredth of a radian, leaves it within
// 1e-6 of the extreme of such smooth values.
struct BruteForce {
    explicit BruteForce(const ToleranceSet& tolerances) : set(tolerances)
    {
        const std::vector<double> sizes = set.diameter > 0 ? std::vector<double>{-1, 1} : std::vector<double>{0};
        for (const double s1 : sizes)
            for (const double s2 : sizes)
                for (int i = 0; i < kSteps; ++i)
                    for (int j = 0; j < kSteps; ++j)
                        grid.push_back({i * kStep, j * kStep, s1, s2, Solve(set, i * kStep, j * kStep, s1, s2)});
    }

    double Extreme(double Sample::*value, double sign) const
    {
        Point best = *std::max_element(grid.begin(), grid.end(), [&](const Point& x, const Point& y) {
            return sign * (x.sample.*value) < sign * (y.sample.*value);
        });
        for (double step = kStep / 5; step > kStep / 30; step /= 5) {
            const Point centre = best;
            for (int i = -5; i <= 5; ++i) {
                for (int j = -5; j <= 5; ++j) {
                    const double a = centre.a + i * step, b = centre.b + j * step;
                    const Sample sample = Solve(set, a, b, centre.s1, centre.s2);
                    if (sign * (sample.*value) > sign * (best.sample.*value))
                        best = {a, b, centre.s1, centre.s2, sample};
                }
            }
        }
        return best.sample.*value;
    }

    struct Point {
        double a, b, s1, s2;
        Sample sample;
    };
    static constexpr int kSteps = 32;
    static constexpr double kStep = 2 * kPi / kSteps;
    const ToleranceSet& set;
    std::vector<Point> grid;
};

// The search finds every extreme to 1e-6 of a dense brute force over the boundary of the set:
// a symmetric pair, two unequal conductors off the axis with a diameter tolerance, and the
// tight sheath, where the strongest field moves round the conductor.
TEST(ToleranceWorstCase, FindsTheExtremesOfABruteForce)
{
    const ToleranceSet sets[] = {
        {AsTwoConductors({0.6e-3, 1.5e-3, 5e-3, 100, 2.3}), 0.1e-3, 0.0},
        {{{0.5e-3, -1.4e-3, 0.2e-3}, {0.4e-3, 1.5e-3, 0}, 3e-3, 1000, 1}, 0.1e-3, 0.04e-3},
        {AsTwoConductors({0.5e-3, 2e-3, 2.6e-3, 1000, 1}), 0.04e-3, 0.02e-3},
    };
    for (const ToleranceSet& set : sets) {
        SCOPED_TRACE(set.nominal.negative.radius);
        const ToleranceWorstCase worst = FindWorstCase(set);
        const BruteForce brute(set);
        const double tolerance = 1e-6;
        EXPECT_GE(worst.field.value, brute.Extreme(&Sample::field, 1) * (1 - tolerance));
        EXPECT_GE(worst.largestCapacitance.value, brute.Extreme(&Sample::capacitance, 1) * (1 - tolerance));
        EXPECT_LE(worst.smallestCapacitance.value, brute.Extreme(&Sample::capacitance, -1) * (1 + tolerance));
        EXPECT_GE(worst.largestCommonImpedance.value, brute.Extreme(&Sample::common, 1) * (1 - tolerance));
        EXPECT_LE(worst.smallestCommonImpedance.value, brute.Extreme(&Sample::common, -1) * (1 + tolerance));
        // Zdiff = 1 / (v C) takes its extremes with C's.
        const double delay = std::sqrt(set.nominal.permittivity) / ScreenedPair::kSpeedOfLight;
        EXPECT_DOUBLE_EQ(worst.smallestDifferentialImpedance.value, delay / worst.largestCapacitance.value);
        EXPECT_DOUBLE_EQ(worst.largestDifferentialImpedance.value, delay / worst.smallestCapacitance.value);
        // Each extreme is a geometry of the set, solved again to the same value.
        const ToleranceArgument& at = worst.field.argument;
        EXPECT_LE(std::hypot(at.dx1, at.dy1), set.offset * (1 + 1e-12));
        EXPECT_LE(std::hypot(at.dx2, at.dy2), set.offset * (1 + 1e-12));
        EXPECT_LE(std::abs(at.radius1 - set.nominal.positive.radius), set.diameter / 2 * (1 + 1e-12));
        EXPECT_LE(std::abs(at.radius2 - set.nominal.negative.radius), set.diameter / 2 * (1 + 1e-12));
        const ScreenedPair again(at.geometry);
        EXPECT_DOUBLE_EQ(again.ConductorMaximum(worst.conductor).field, worst.field.value);
        EXPECT_DOUBLE_EQ(ScreenedPair(worst.largestCommonImpedance.argument.geometry).CommonImpedance(),
                         worst.largestCommonImpedance.value);
    }
}

// On every processor the search finds what it finds on one, to the last bit: solved on a worker
// of the pool, as a row of a batch, it runs alone on that thread.
TEST(ToleranceWorstCase, GivesTheSameOnEveryProcessorAsOnOne)
{
    const ToleranceSet set{{{0.5e-3, -1.4e-3, 0.2e-3}, {0.4e-3, 1.5e-3, 0}, 3e-3, 1000, 1}, 0.1e-3, 0.04e-3};
    const ToleranceWorstCase parallel = FindWorstCase(set);
    std::optional<ToleranceWorstCase> alone;
    ParallelFor(2, [&](std::size_t i) {
        if (i == 0)
            alone = FindWorstCase(set);
    });
    ASSERT_TRUE(alone);
    const auto same = [](const ToleranceExtreme& a, const ToleranceExtreme& b) {
        EXPECT_EQ(a.value, b.value);
        EXPECT_EQ(a.argument.dx1, b.argument.dx1);
        EXPECT_EQ(a.argument.dy1, b.argument.dy1);
        EXPECT_EQ(a.argument.dx2, b.argument.dx2);
        EXPECT_EQ(a.argument.dy2, b.argument.dy2);
        EXPECT_EQ(a.argument.radius1, b.argument.radius1);
        EXPECT_EQ(a.argument.radius2, b.argument.radius2);
    };
    same(parallel.field, alone->field);
    EXPECT_EQ(parallel.point.angle, alone->point.angle);
    same(parallel.smallestCapacitance, alone->smallestCapacitance);
    same(parallel.largestCapacitance, alone->largestCapacitance);
    same(parallel.smallestCommonImpedance, alone->smallestCommonImpedance);
    same(parallel.largestCommonImpedance, alone->largestCommonImpedance);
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
