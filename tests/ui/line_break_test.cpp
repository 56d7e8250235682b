/*
 * Checks that LineBreakFrom gives the index of the first CR or LF at or after a start index, and
 * the length of the text when there is none.
 */
#include "ui/line_break.h"

#include <gtest/gtest.h>

namespace pairfield {

namespace {

TEST(LineBreakFrom, FindsTheFirstCarriageReturnOrLineFeedAtOrAfterTheStart)
{
    const struct {
        const char* text;
        qsizetype from;
        qsizetype end;
    } cases[] = {
        {"", 0, 0},       {"1,2", 0, 3},   {"1,2\n3", 0, 3},     {"1,2\r\n3", 0, 3},
        {"1,2\r3", 0, 3}, {"\n1,2", 0, 0}, {"1\n2\n3", 2, 3},    {"1\n2\n3", 4, 5},
        {"1\n2", 1, 1},   {"1\n2", 3, 3},  {"1\t2\v3\f4", 0, 7}, // only CR and LF end a line
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineBreakFrom(QString::fromUtf8(c.text), c.from), c.end) << c.text << " from " << c.from;
}

TEST(LineBreakFrom, SeparatorsOfUnicodeDoNotEndALine)
{
    // Four digits and three separators are seven UTF-16 units, so 7 is the end of the text.
    EXPECT_EQ(LineBreakFrom(QString::fromUtf8("1\u20282\u20293\u00854"), 0), 7);
}

} // namespace

} // namespace pairfield
