/*
 * Checks the text of extended values at 15 significant digits against a table written once with
 * commas and run for each separator. Both the overload that returns a string and the one that
 * fills the caller's are held to the same expectation. A separate test covers the call that takes
 * the separator from the regional setting.
 */
#include "number/number_to_text.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace pairfield {

namespace {

struct FormatCase {
    long double value;
    std::string text; // written with "," for the separator
};

class NumberToTextTest : public ::testing::TestWithParam<std::string> {};

TEST_P(NumberToTextTest, GeneralFormatWithFifteenDigits)
{
    // Plain notation runs from 0.0001 to below 1E15, and negative zero loses its sign.
    const FormatCase cases[] = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {100.0L, "100"},
        {-0.9L, "-0,9"},
        {2.0L / 3.0L, "0,666666666666667"},
        {80.5872942261445L, "80,5872942261445"},
        {123456789012345.0L, "123456789012345"},
        {999999999999999.9L, "1E15"},
        {1234567890123456.0L, "1,23456789012346E15"},
        {1e20L, "1E20"},
        {0.0001L, "0,0001"},
        {0.00012345L, "0,00012345"},
        {0.00001L, "1E-5"},
        {0.000015L, "1,5E-5"},
        {-0.00000025L, "-2,5E-7"},
        {1e-300L, "1E-300"},
        // Rounding to 15 digits that crosses a power of ten changes the notation.
        {0.00009999999999999999L, "0,0001"},
        {0.0000999999999999999L, "9,99999999999999E-5"},
        {99999999999999.99L, "100000000000000"},
        {9.9999999999999999L, "10"},
        {0.5L, "0,5"},
        {1e4000L, "1E4000"},
        {-1.5e-4000L, "-1,5E-4000"},
        {1e15L, "1E15"},
        {999999999999999.0L, "999999999999999"},
    };
    // Declared outside the loop so that each call meets the previous result: appended text or a
    // leftover tail would fail the comparison.
    std::string reused = "a text longer than any result, whose storage is reused";
    for (const auto& c : cases) {
        std::string expected;
        for (const char ch : c.text)
            expected += ch == ',' ? GetParam() : std::string(1, ch);
        EXPECT_EQ(NumberToText(c.value, GetParam()), expected) << c.text;
        NumberToText(c.value, GetParam(), reused);
        EXPECT_EQ(reused, expected) << c.text;
    }
}

TEST(NumberToText, WithoutASeparatorTakesTheRegionalOne)
{
    const ScopedDecimalSeparator comma(",");
    EXPECT_EQ(NumberToText(-0.9L), "-0,9");
    SetDecimalSeparator("\xD9\xAB");
    // The literal is split because a hex escape takes every hex digit after it: unsplit, \xAB
    // would swallow 5E and 5 too.
    EXPECT_EQ(NumberToText(1.5e-5L), "1\xD9\xAB"
                                     "5E-5");
}

// Names follow the order of the values; a third value needs its own, since test names must be
// unique.
INSTANTIATE_TEST_SUITE_P(Separators, NumberToTextTest, ::testing::Values(",", "."),
                         [](const auto& param) { return std::string(param.index == 0 ? "Comma" : "Point"); });

} // namespace

} // namespace pairfield
