/*
 * Pins the exact text of single numbers and of a scale's ticks: rounding to significant digits,
 * the decimal separator, the grouping of thousands and the change to powers of ten.
 */
#include "report/engineering_number.h"

#include <gtest/gtest.h>

namespace pairfield {

namespace {

TEST(EngineeringNumber, WritesNumbersAsEngineersDo)
{
    // Rounding comes before the choice of notation: 999999.6 at 6 digits becomes 1000000, hence
    // 10⁶, its factor of 1 dropped. Four digits stay ungrouped (5363), while five take a narrow
    // no-break space.
    const struct {
        double value;
        int digits;
        const char* separator;
        const char* text;
    } cases[] = {
        {0, 4, ",", "0"},
        {10040, 4, ",", "10\u202f040"},
        {5363.296975, 4, ",", "5363"},
        {81.65285371, 4, ",", "81,65"},
        {0.5, 6, ".", "0.5"},
        {-2.5, 3, ",", "−2,5"},
        {0.00125, 3, ",", "1,25·10⁻³"},
        {0.001, 3, ",", "10⁻³"},
        {0.0125, 3, ",", "0,0125"},
        {1e-4, 3, ",", "10⁻⁴"},
        {3e8, 4, ".", "3·10⁸"},
        {999999.6, 6, ",", "10⁶"},
        {1234567, 3, ",", "1,23·10⁶"},
        {25451.458, 6, ",", "25\u202f451,5"},
        {1.876957e-16, 4, ".", "1.877·10⁻¹⁶"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EngineeringNumber(c.value, c.digits, NumberStyle{c.separator}), c.text) << c.value;
}

// A scale's ticks in one notation: all as powers once one of them is.
TEST(EngineeringNumber, WritesAScalesTicksAlike)
{
    using Texts = std::vector<std::string>;
    EXPECT_EQ(EngineeringTicks({0, 2e5, 4e5, 6e5, 8e5, 1e6}, 4, NumberStyle{","}),
              (Texts{"0", "2·10⁵", "4·10⁵", "6·10⁵", "8·10⁵", "10⁶"}));
    EXPECT_EQ(EngineeringTicks({0, 2e4, 4e4}, 4, NumberStyle{","}), (Texts{"0", "20\u202f000", "40\u202f000"}));
    // The tick 0.005 needs a power, so 0.015 follows as 1,5·10⁻², though 0.0125 alone is written
    // plainly above.
    EXPECT_EQ(EngineeringTicks({0.005, 0.01, 0.015}, 4, NumberStyle{","}), (Texts{"5·10⁻³", "10⁻²", "1,5·10⁻²"}));
}

} // namespace

} // namespace pairfield
