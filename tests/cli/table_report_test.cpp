/*
 * Checks the report by searching it for fragments, and the number formatting by whole strings.
 * Table recalculates the input texts as the window does, solves the exact pair for the geometry of
 * that same result, and joins the two parts.
 */
#include "cli/table_report.h"

#include "cli/number_texts.h"
#include "platform/floating_point_modes.h"

#include <gtest/gtest.h>

#include <numbers>

namespace pairfield {

namespace {

std::string Table(const InputTexts& texts, const std::string& separator)
{
    ResetFloatingPoint();
    const WindowResult window = RecalculateAsTheWindow(texts, separator);
    return FormatWindowPart(texts, window) +
           FormatExactPart(window, ExactShieldedPair(GeometryOf(window.input)), separator);
}

TEST(TableReport, ShowsTheWindowsTextsBesideTheExactValues)
{
    const std::string table = Table({"1,2", "3", "5", "100", "2,3"}, ",");
    EXPECT_NE(table.find("2r = 1,2 mm"), std::string::npos) << table;
    EXPECT_NE(table.find("80,5872942261445"), std::string::npos);
    EXPECT_NE(table.find("-0,9"), std::string::npos);
    EXPECT_NE(table.find("81,65285371"), std::string::npos); // exact, 10 digits
    EXPECT_NE(table.find("45,73813216"), std::string::npos);
    // 80.58729 against 81.65285 is -1.30499 %, which rounds to -1.30 and loses its trailing zero.
    EXPECT_NE(table.find("-1,3 %"), std::string::npos);
    EXPECT_NE(table.find("0° from point 1"), std::string::npos);
    EXPECT_EQ(table.find("NOT point 1"), std::string::npos);
}

TEST(TableReport, SaysSoWhenTheMostStressedPointIsNotPointOne)
{
    // The conductor's centre is at x = -2 and its radius is 0.5, so its outer side at -2.5 is only
    // 0.1 mm from the sheath of radius 2.6, against 3 mm between the conductors.
    const std::string table = Table({"1", "4", "2.6", "1000", "1"}, ".");
    EXPECT_NE(table.find("The most stressed point is NOT point 1: the field is strongest 180° from it (the side "
                         "facing the sheath), 7.5 times the field at point 1"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("x = -2.5 mm, y = 0 mm"), std::string::npos);
}

TEST(TableReport, NumberTexts)
{
    EXPECT_EQ(PercentError(99, 100, ","), "-1 %");
    EXPECT_EQ(PercentError(100.5213, 100, "."), "+0.521 %");
    EXPECT_EQ(PercentError(0, 0, "."), "n/a");
    EXPECT_EQ(Degrees(std::numbers::pi, ","), "180");
    EXPECT_EQ(Degrees(0.65, ","), "37,24");
    // A tiny negative angle rounds to 0 without a minus sign.
    EXPECT_EQ(Degrees(-1e-9, "."), "0");
    EXPECT_EQ(Significant(80.58729422614447, 10, ","), "80,58729423");
    EXPECT_EQ(Significant(1.5e-5, 10, "."), "1.5e-05");
    // Digits keeps the trailing zeros that fill up its 10 digits.
    EXPECT_EQ(Digits(715.2793000258, 10, ","), "715,2793000");
    EXPECT_EQ(Digits(5363.296975285281, 10, "."), "5363.296975");
    EXPECT_EQ(FullPrecision(0.1), "0.1");
    EXPECT_EQ(FullPrecision(45.738132162115164), "45.738132162115164");
    const std::string texts[] = {"1.2", "3", "2,5"};
    // Only the first two texts count here, so the comma in the third has no effect until the count
    // is 3.
    EXPECT_EQ(SeparatorOf(texts, 2), ".");
    EXPECT_EQ(SeparatorOf(texts, 3), ",");
}

} // namespace

} // namespace pairfield
