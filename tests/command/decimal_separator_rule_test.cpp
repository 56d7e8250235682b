#include "command/decimal_separator_rule.h"

#include <gtest/gtest.h>

namespace pairfield {

namespace {

TEST(DecimalSeparatorRule, OneCharacterOrElseThePoint)
{
    const struct {
        std::optional<std::string_view> locale;
        const char* separator;
    } cases[] = {
        {",", ","},
        {".", "."},
        {"\xD9\xAB", "\xD9\xAB"}, // U+066B, the Arabic decimal separator
        {"\xC2\xB7", "\xC2\xB7"}, // U+00B7, the middle dot
        {std::nullopt, "."},      // the locale could not supply it
        {"", "."},
        {",,", "."},
        {"\xD9", "."}, // a truncated sequence
        {"\xD9\xAB"
         ",",
         "."},
        {"\x80", "."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalSeparatorFromLocale(c.locale), c.separator) << (c.locale ? *c.locale : "(none)");
}

} // namespace

} // namespace pairfield
