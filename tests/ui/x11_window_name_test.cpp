#include "ui/x11_window_name.h"

#include <gtest/gtest.h>

namespace pairfield {

namespace {

TEST(CompoundText, NamesTheCharacterSetOfEachRun)
{
    const struct {
        const char* title;
        std::string compound;
    } cases[] = {
        {"pairfield", "pairfield"},
        {"Поле", "\x1b-L\xbf\xde\xdb\xd5"},
        {"Расчёт напряженности поля в СК V1.0 ",
         "\x1b-L\xc0\xd0\xe1\xe7\xf1\xe2 \xdd\xd0\xdf\xe0\xef\xd6\xd5\xdd\xdd\xde\xe1\xe2\xd8 \xdf\xde\xdb\xef \xd2 "
         "\xc1\xba V1.0 "},
        // Latin-1 is the right half at the start, and is named again after Cyrillic.
        {"Größe Ёё é", "Gr\xf6\xdf"
                       "e \x1b-L\xa1\xf1 \x1b-A\xe9"},
        // Anything else: the whole title in UTF-8.
        {"Поле ✓", "\x1b%GПоле ✓\x1b%@"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompoundText(QString::fromUtf8(c.title)), c.compound) << c.title;
}

} // namespace

} // namespace pairfield
