/*
 * Checks how numbers become text with either decimal separator, to a given count of digits or in
 * full double precision.
 */
#include "report/number_texts.h"

#include <gtest/gtest.h>

namespace pairfield {

namespace {

TEST(NumberTexts, WriteTheExactSolutionsNumbers)
{
    EXPECT_EQ(Significant(80.58729422614447, 10, NumberStyle{","}), "80,58729423");
    EXPECT_EQ(Significant(1.5e-5, 10, NumberStyle{"."}), "1.5e-05");
    // Digits keeps trailing zeros, so ten digits of 715.2793000258 end in 000.
    EXPECT_EQ(Digits(715.2793000258, 10, NumberStyle{","}), "715,2793000");
    EXPECT_EQ(Digits(5363.296975285281, 10, NumberStyle{"."}), "5363.296975");
    EXPECT_EQ(FullPrecision(0.1, NumberStyle{"."}), "0.1");
    EXPECT_EQ(FullPrecision(45.738132162115164, NumberStyle{","}), "45,738132162115164");
    EXPECT_EQ(FullPrecision(1e-300, NumberStyle{","}), "1e-300");
}

} // namespace

} // namespace pairfield
