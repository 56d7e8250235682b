#include "pictures/sweep_plot_curves.h"

#include "pictures/sweep_plot_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pairfield {

namespace {

constexpr double kColumns = sweep_plot_layout::kRight - sweep_plot_layout::kLeft;

SweepPlotPoint PointAt(double input, std::optional<double> value, bool atPointOne = true)
{
    return {input, value, value, value, atPointOne, value, value, {}};
}

// A million points keep a few a pixel column, and lose nothing the picture shows: the ends,
// and the extremes of every column, a lone spike among them.
TEST(SweepPlotCurves, KeepTheEndsAndTheExtremesOfEveryColumn)
{
    constexpr int kSteps = 1000000;
    SweepPlotCurves curves(10, 0, false);
    double least = 1e300, most = -1e300;
    for (int k = 0; k <= kSteps; ++k) {
        const double input = 10.0 - 10.0 * k / kSteps;
        const double value = k == 612345 ? 50.0 : std::sin(input * 3000);
        least = std::min(least, value);
        most = std::max(most, value);
        curves.Add(PointAt(input, value));
    }
    const std::vector<SweepPlotCurves::Column>& columns = curves.Columns(SweepCurve::ExactField);
    EXPECT_LE(columns.size(), kColumns);
    EXPECT_GT(columns.size(), kColumns - 2);
    EXPECT_EQ(curves.Count(SweepCurve::ExactField), kSteps + 1u);
    EXPECT_EQ(columns.front().first.input, 10.0);
    EXPECT_EQ(columns.back().last.input, 0.0);
    EXPECT_EQ(columns.back().last.value, std::sin(0.0));
    const auto range = curves.Range({SweepCurve::ExactField});
    ASSERT_TRUE(range);
    EXPECT_EQ(range->first, least);
    EXPECT_EQ(range->second, 50.0);
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const SweepPlotCurves::Column& c = columns[k];
        EXPECT_LE(c.least.value, std::min(c.first.value, c.last.value)) << k;
        EXPECT_GE(c.most.value, std::max(c.first.value, c.last.value)) << k;
        EXPECT_TRUE(k == 0 || c.joined) << k;
        // Every column of sin(3000 x) swings nearly from -1 to 1: it spans 2.5 periods.
        EXPECT_LT(c.least.value, -0.9) << k;
        EXPECT_GT(c.most.value, 0.9) << k;
    }
}

// A gap of points without a value breaks the curve where it spans a column; one narrower than
// a pixel does not show. The strongest point's moves are kept one a column at most.
TEST(SweepPlotCurves, BreakWhereAGapShowsAndKeepAMoveAColumn)
{
    SweepPlotCurves curves(0, 1, false);
    constexpr int kSteps = 100000;
    for (int k = 0; k <= kSteps; ++k) {
        const double input = static_cast<double>(k) / kSteps;
        const bool wideGap = input > 0.4 && input < 0.45;
        const bool narrowGap = k == 80001;
        curves.Add(
            PointAt(input, wideGap || narrowGap ? std::nullopt : std::optional<double>(input), (k / 7) % 2 == 0));
    }
    int breaks = 0;
    for (const SweepPlotCurves::Column& c : curves.Columns(SweepCurve::Strongest))
        breaks += !c.joined;
    EXPECT_EQ(breaks, 2); // the start, and after the wide gap
    EXPECT_LE(curves.Departures().size(), kColumns);
    EXPECT_GT(curves.Departures().size(), kColumns / 2);
    EXPECT_FALSE(curves.Empty());
    SweepPlotCurves failed(0, 1, false);
    failed.Add(PointAt(0, std::nullopt));
    failed.Add(PointAt(1, std::nullopt));
    EXPECT_TRUE(failed.Empty());
}

} // namespace

} // namespace pairfield
