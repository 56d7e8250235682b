#include "report/figure_texts.h"

#include <gtest/gtest.h>

#include <numbers>

namespace pairfield {

namespace {

TEST(FigureTexts, PercentErrorAndDegrees)
{
    EXPECT_EQ(PercentError(99, 100, NumberStyle{","}), "-1,00 %");
    EXPECT_EQ(PercentError(100.5213, 100, NumberStyle{"."}), "+0.521 %");
    EXPECT_EQ(PercentError(0, 0, NumberStyle{"."}), "n/a");
    // Below the exact solution's own accuracy a difference is noise, not the model's error.
    EXPECT_EQ(PercentError(100 + 9e-8, 100, NumberStyle{"."}), "< 1e-7 %");
    EXPECT_EQ(PercentError(100 - 2e-7, 100, NumberStyle{"."}), "-2.00e-07 %");
    EXPECT_EQ(Degrees(std::numbers::pi, NumberStyle{","}), "180");
    EXPECT_EQ(Degrees(0.65, NumberStyle{","}), "37,24");
    EXPECT_EQ(Degrees(-1e-9, NumberStyle{"."}), "0");
}

} // namespace

} // namespace pairfield
