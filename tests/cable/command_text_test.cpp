#include "cable/command_text.h"

#include <gtest/gtest.h>

namespace pairfield {

namespace {

// What the user typed goes into a message byte for byte, and is never read as a pattern.
TEST(CommandText, FormatPutsTheArgumentsInAsTheyStand)
{
    EXPECT_EQ(Format("line %1: %2", {"12", "'%2 %s' \xCA\xE0"}), "line 12: '%2 %s' \xCA\xE0");
    EXPECT_EQ(Format("%2, %1, %3", {"a", "b"}), "b, a, %3");
    EXPECT_EQ(Format("100 % of %1%", {"x"}), "100 % of x%");
    EXPECT_EQ(Format("строка %1", {"7"}), "строка 7");
}

} // namespace

} // namespace pairfield
