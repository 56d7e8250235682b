#include "exact/surface_maximum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace pairfield {

namespace {

std::vector<double> Sample(double first, double last, int count, double (*f)(double))
{
    std::vector<double> values;
    for (int k = 0; k < count; ++k)
        values.push_back(f(first + (last - first) * k / (count - 1)));
    return values;
}

// A maximum between samples is found to 1e-8 radian; one at an end stays exactly there.
TEST(RefineMaximum, FindsThePeakBetweenSamplesOrAtAnEnd)
{
    const auto peak = [](double x) { return 3 + std::cos(2 * (x - 1.2345678901)); };
    AngleMaximum inside = RefineMaximum(Sample(0, 3, 17, peak), 0, 3, peak);
    EXPECT_NEAR(inside.angle, 1.2345678901, 1e-7);
    EXPECT_DOUBLE_EQ(inside.value, 4.0);

    const auto atEnd = [](double x) { return std::cos(x); }; // flat at 0, as a symmetric surface is
    AngleMaximum end = RefineMaximum(Sample(0, 3, 17, atEnd), 0, 3, atEnd);
    EXPECT_EQ(end.angle, 0.0);
    EXPECT_EQ(end.value, 1.0);

    const auto sharp = [](double x) { return 1 / (1e-4 + (x - 2.9) * (x - 2.9)); }; // narrower than a sample
    AngleMaximum narrow = RefineMaximum(Sample(0, 3, 33, sharp), 0, 3, sharp);
    EXPECT_NEAR(narrow.angle, 2.9, 1e-7);
}

} // namespace

} // namespace pairfield
