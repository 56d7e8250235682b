#include "app/error_text.h"

#include <gtest/gtest.h>

namespace pairfield {

namespace {

// A full stop after a last character whose code is above 46, the code of ".".
TEST(ErrorBoxText, FullStopAfterALetterOrDigit)
{
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"Done.", "Done."},
        {"(x)", "(x)"},
        {"'1,2'", "'1,2'"},
        {"Ошибка", "Ошибка."}, // a Cyrillic letter
        {"code 42", "code 42."},
        {"a/", "a/."}, // the slash, code 47
        {"a,", "a,"},
        {"a ", "a "},
        {"a\t", "a\t"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
}

TEST(LastChanceText, ClassModuleAddressAndMessage)
{
    EXPECT_EQ(LastChanceText("EOutOfResources", "pairfield", 0x1A2B, "No display"),
              "Exception EOutOfResources in module pairfield at 00001A2B.\r\nNo display.\r\n");
    // Unlike the running box, this one adds the full stop after any other last character.
    EXPECT_EQ(LastChanceText("E", "m", 0, "(x)"), "Exception E in module m at 00000000.\r\n(x).\r\n");
    EXPECT_EQ(LastChanceText("E", "m", 0, "x."), "Exception E in module m at 00000000.\r\nx.\r\n");
    EXPECT_EQ(LastChanceText("E", "m", 0, ""), "Exception E in module m at 00000000.\r\n\r\n");
}

} // namespace

} // namespace pairfield
