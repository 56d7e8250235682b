/*
 * Checks, one row at a time, that control characters and line breaks are turned into visible signs
 * while letters, marks, direction characters and spaces stay as they are.
 */
#include "app/shown_characters.h"

#include <gtest/gtest.h>

#include <string_view>

namespace pairfield {

namespace {

TEST(ShownCharacters, InvisibleCharactersShowAsSigns)
{
    using namespace std::literals;
    // The sv suffix keeps a literal's full length; a view made from the bare pointer would end at
    // the NUL, right after the 1.
    const struct {
        std::u16string_view text;
        std::u16string_view shown;
    } cases[] = {
        {u"1,5", u"1,5"},
        {u"1\u00002\u0007x\u001B"sv, u"1\u24002\u2407x\u241B"sv}, // NUL, BEL, ESC
        {u"\t\r\n", u"\u2409\u240D\u240A"},
        {u"\u007F\u0085\u009F", u"\u2421\uFFFD\uFFFD"}, // DEL, then C1 controls
        {u"a\u2028b\u2029", u"a\u2424b\u2424"},         // the line and paragraph separators
        {u"1\u0301 \u05E9\u05B8 \u200F\u202E", u"1\u0301 \u05E9\u05B8 \u200F\u202E"}, // marks, direction
        {u"\U0001F600 \u00A0", u"\U0001F600 \u00A0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownCharacters(c.text).toStdString(), QStringView(c.shown).toString().toStdString());
}

} // namespace

} // namespace pairfield
