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
        const ScreenedPair again(GeometryAt(set, at));
        EXPECT_DOUBLE_EQ(again.ConductorMaximum(worst.conductor).field, worst.field.value);
        EXPECT_DOUBLE_EQ(ScreenedPair(GeometryAt(set, worst.largestCommonImpedance.argument)).CommonImpedance(),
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

// Unequal insulated conductors whose insulations can touch each other and the sheath within the
// offset: PE over the one, a thinner insulation of er 3 over the other, in air.
const InsulatedToleranceSet kInsulatedSet{
    {{{0.25e-3, -0.42e-3, 0}, 0.4e-3, 2.3}, {{0.2e-3, 0.4e-3, 0}, 0.35e-3, 3}, 0.85e-3, 1000, 1}, 0.04e-3, 0.0};

// What the insulated search reports, at a point.
struct InsulatedSample {
    double field, filler, capacitance, differential, common;
};

// A dense brute force over the set's cables that can be built, where the extremes lie: each
// conductor's centre displaced by a fraction of the offset (0, 1/2 or 1) in every pair of
// directions on a grid of 16 by 16, the other as far as it can go towards its own edge before
// the insulations touch, each way round; then twice a grid four times finer round the best.
struct InsulatedBruteForce {
    struct Point {
        int first;    // the conductor whose reach is given, 0 the positive one
        double reach; // of the first, as a fraction of the offset
        double a, b;  // the directions of the positive and the negative conductor's displacements
        bool valid = true;
        InsulatedSample sample{};
    };

    explicit InsulatedBruteForce(const InsulatedToleranceSet& tolerances) : set(tolerances)
    {
        for (int first = 0; first < 2; ++first)
            for (const double reach : {0.0, 0.5, 1.0})
                for (int i = 0; i < kSteps; ++i)
                    for (int j = 0; j < kSteps; ++j)
                        grid.push_back({first, reach, i * kStep, j * kStep});
        Solve(grid);
    }

    // The other conductor's reach as far as the set allows, by bisection.
    InsulatedPairGeometry GeometryOf(const Point& p) const
    {
        const auto at = [&](double other) {
            const double reach[2] = {p.first == 0 ? p.reach : other, p.first == 0 ? other : p.reach};
            InsulatedPairGeometry g = set.nominal;
            g.positive.conductor.x += set.offset * reach[0] * std::cos(p.a);
            g.positive.conductor.y += set.offset * reach[0] * std::sin(p.a);
            g.negative.conductor.x += set.offset * reach[1] * std::cos(p.b);
            g.negative.conductor.y += set.offset * reach[1] * std::sin(p.b);
            return g;
        };
        double inside = 0.0, outside = 1.0;
        if (!FaultOf(at(1.0)))
            return at(1.0);
        while (outside - inside > 1e-13)
            (FaultOf(at((inside + outside) / 2)) ? outside : inside) = (inside + outside) / 2;
        return at(inside);
    }

    void Solve(std::vector<Point>& points) const
    {
        ParallelFor(points.size(), [&](std::size_t k) {
            Point& p = points[k];
            if (FaultOf(GeometryOf(p))) { // this reach of the first leaves no room for the other
                p.valid = false;
                return;
            }
            const InsulatedPair pair(GeometryOf(p));
            p.sample = {std::max(pair.ConductorMaximum(Conductor::Positive).field,
                                 pair.ConductorMaximum(Conductor::Negative).field),
                        pair.FillerMaximum().point.field, pair.ModeCapacitance(PairMode::Differential),
                        pair.Impedance(PairMode::Differential), pair.Impedance(PairMode::Common)};
        });
    }

    double Extreme(double InsulatedSample::*value, double sign) const
    {
        const auto better = [&](const Point& x, const Point& y) {
            return x.valid && (!y.valid || sign * (x.sample.*value) > sign * (y.sample.*value));
        };
        Point best = grid.front();
        for (const Point& p : grid)
            if (better(p, best))
                best = p;
        for (double step = kStep / 4; step > kStep / 20; step /= 4) {
            std::vector<Point> around;
            for (int i = -3; i <= 3; ++i)
                for (int j = -3; j <= 3; ++j)
                    for (const double reach : {best.reach - 0.1, best.reach, best.reach + 0.1})
                        if (reach >= 0 && reach <= 1)
                            around.push_back({best.first, reach, best.a + i * step, best.b + j * step});
            Solve(around);
            for (const Point& p : around)
                if (better(p, best))
                    best = p;
        }
        return best.sample.*value;
    }

    static constexpr int kSteps = 16;
    static constexpr double kStep = 2 * kPi / kSteps;
    const InsulatedToleranceSet& set;
    std::vector<Point> grid;
};

// With insulations of their own, the search over the cables that can be built finds every
// extreme of a dense brute force over them, the strongest field in the filler among them, to
// 1e-6 of it: the largest capacitance where both conductors reach the edge of their offsets with
// the pair slid along itself, touching, the least with the positive conductor inside its offset
// and the pair twisted apart, the strongest fields with the pair touching. Each extreme is a
// cable of the set, its insulations touching at most.
TEST(ToleranceWorstCase, InsulatedFindsTheExtremesOfABruteForceOverWhatCanBeBuilt)
{
    const ToleranceWorstCase worst = FindWorstCase(kInsulatedSet);
    ASSERT_TRUE(worst.fillerField);
    const InsulatedBruteForce brute(kInsulatedSet);
    const double tolerance = 1e-6;
    EXPECT_GE(worst.field.value, brute.Extreme(&InsulatedSample::field, 1) * (1 - tolerance));
    EXPECT_GE(worst.fillerField->value, brute.Extreme(&InsulatedSample::filler, 1) * (1 - tolerance));
    EXPECT_GE(worst.largestCapacitance.value, brute.Extreme(&InsulatedSample::capacitance, 1) * (1 - tolerance));
    EXPECT_LE(worst.smallestCapacitance.value, brute.Extreme(&InsulatedSample::capacitance, -1) * (1 + tolerance));
    EXPECT_GE(worst.largestDifferentialImpedance.value,
              brute.Extreme(&InsulatedSample::differential, 1) * (1 - tolerance));
    EXPECT_LE(worst.smallestDifferentialImpedance.value,
              brute.Extreme(&InsulatedSample::differential, -1) * (1 + tolerance));
    EXPECT_GE(worst.largestCommonImpedance.value, brute.Extreme(&InsulatedSample::common, 1) * (1 - tolerance));
    EXPECT_LE(worst.smallestCommonImpedance.value, brute.Extreme(&InsulatedSample::common, -1) * (1 + tolerance));
    for (const ToleranceExtreme* extreme : {&worst.field, &*worst.fillerField, &worst.smallestCommonImpedance}) {
        const ToleranceArgument& at = extreme->argument;
        EXPECT_LE(std::hypot(at.dx1, at.dy1), kInsulatedSet.offset * (1 + 1e-12));
        EXPECT_LE(std::hypot(at.dx2, at.dy2), kInsulatedSet.offset * (1 + 1e-12));
        EXPECT_FALSE(FaultOf(GeometryAt(kInsulatedSet, at)));
    }
    EXPECT_EQ(InsulatedPair(GeometryAt(kInsulatedSet, worst.fillerField->argument)).FillerMaximum().point.field,
              worst.fillerField->value);
}

// The conductors named the other way round, each with its insulation, give the same worst cases;
// a diameter tolerance changes the conductors within insulations that keep their outer diameter.
TEST(ToleranceWorstCase, InsulatedGivesTheSameNamedEitherWayRound)
{
    InsulatedToleranceSet set = kInsulatedSet;
    set.diameter = 0.02e-3;
    InsulatedToleranceSet swapped = set;
    swapped.nominal.positive = set.nominal.negative;
    swapped.nominal.negative = set.nominal.positive;
    const ToleranceWorstCase one = FindWorstCase(set), other = FindWorstCase(swapped);
    // To the search's 1e-6 of the extremes (see the brute force above).
    const auto same = [](double a, double b) { EXPECT_LT(std::abs(a - b), 1e-6 * std::abs(b)); };
    same(one.field.value, other.field.value);
    same(one.fillerField->value, other.fillerField->value);
    same(one.smallestCapacitance.value, other.smallestCapacitance.value);
    same(one.largestCapacitance.value, other.largestCapacitance.value);
    same(one.smallestDifferentialImpedance.value, other.smallestDifferentialImpedance.value);
    same(one.largestDifferentialImpedance.value, other.largestDifferentialImpedance.value);
    same(one.smallestCommonImpedance.value, other.smallestCommonImpedance.value);
    same(one.largestCommonImpedance.value, other.largestCommonImpedance.value);
    const InsulatedPairGeometry at = GeometryAt(set, one.largestCapacitance.argument);
    EXPECT_DOUBLE_EQ(at.positive.conductor.radius, 0.26e-3);
    EXPECT_EQ(at.positive.insulationRadius, set.nominal.positive.insulationRadius);
}

// A conductor that could fill its insulation within the diameter tolerance is refused; offsets
// that would push the insulations into each other or the sheath are not: they stop at touching.
TEST(ToleranceWorstCase, InsulatedRefusesOnlyAConductorThatCouldFillItsInsulation)
{
    InsulatedToleranceSet set = kInsulatedSet;
    set.diameter = 0.3e-3;
    const std::optional<ToleranceFault> fault = FaultOf(set);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, ToleranceFault::Kind::ConductorCanFillInsulation);
    EXPECT_EQ(fault->conductor, Conductor::Positive);
    try {
        FindWorstCase(set);
        ADD_FAILURE() << "accepted";
    } catch (const ToleranceError& error) {
        EXPECT_STREQ(error.what(), "the positive conductor could fill its insulation: at its largest diameter, 0.8 mm, "
                                   "it is not less than the insulation's outer diameter, 0.8 mm");
    }
    set.diameter = 0;
    set.offset = 1e-3;
    EXPECT_FALSE(FaultOf(set));
}

} // namespace
} // namespace pairfield
