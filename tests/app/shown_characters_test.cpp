/*
 * Checks how characters that would be invisible are replaced by readable signs, and how indexes
 * convert between a text and its shown form.
 */
#include "app/shown_characters.h"

#include <gtest/gtest.h>

namespace pairfield {

namespace {

TEST(ShownCharacters, CharactersThatWouldNotShowHaveSigns)
{
    // An empty sign means that the character is shown as itself.
    const struct {
        char16_t character;
        const char* sign;
    } cases[] = {
        {0x00, "NUL"},
        {0x07, "BEL"},
        {0x09, "HT"},
        {0x0A, "LF"},
        {0x0D, "CR"},
        {0x1B, "ESC"},
        {0x1F, "US"},
        {0x7F, "DEL"},
        {0x85, "U+0085"},
        {0x9F, "U+009F"},
        {0x2028, "U+2028"},
        {0x2029, "U+2029"},
        // Shown as themselves: marks, blanks, the controls of direction.
        {u'1', ""},
        {u' ', ""},
        {0xA0, ""},
        {0x0301, ""},
        {0x200F, ""},
        {0x202E, ""},
        {0x2066, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SignOf(QChar(c.character)).toStdString(), c.sign) << int(c.character);
}

TEST(ShownCharacters, ASignStandsIsolatedForItsCharacterAndTheIndexesMapBothWays)
{
    // The tab's sign takes 6 places, two letters plus a blank and an isolate mark on either side,
    // and fills 1 to 6. The "2" moves to 7, and the second sign takes 8 to 17, so the end is 18.
    const ShownCharacters shown(u"1\t2\u0085");
    EXPECT_EQ(shown.Text(), QString::fromUtf16(u"1\u2066\u202FHT\u202F\u2069"
                                               u"2\u2066\u202FU+0085\u202F\u2069"));
    ASSERT_EQ(shown.Signs().size(), 2u);
    EXPECT_EQ(shown.Signs()[0].start, 1);
    EXPECT_EQ(shown.Signs()[0].length, 6);
    EXPECT_EQ(shown.Signs()[1].start, 8);
    EXPECT_EQ(shown.Signs()[1].length, 10);
    const qsizetype starts[] = {0, 1, 7, 8, 18};
    for (qsizetype i = 0; i < 5; ++i)
        EXPECT_EQ(shown.ShownIndex(i), starts[i]);
    // An index inside a sign maps back to the character it stands for: 4 lies within the tab's
    // sign and gives 1.
    for (qsizetype s = 0; s <= shown.Text().size(); ++s)
        EXPECT_EQ(shown.TextIndex(s), s == 0 ? 0 : s < 7 ? 1 : s < 8 ? 2 : s < 18 ? 3 : 4) << s;
}

TEST(ShownCharacters, ATextWithoutSignsStaysAsItIs)
{
    const QString text = QString::fromUtf16(u"1,5 \U0001F600 \u05E9\u05B8");
    const ShownCharacters shown(text);
    EXPECT_EQ(shown.Text(), text);
    EXPECT_TRUE(shown.Signs().empty());
    EXPECT_EQ(shown.TextIndex(3), 3);
}

} // namespace

} // namespace pairfield
