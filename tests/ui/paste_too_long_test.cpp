#include "ui/paste_too_long.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace pairfield {

namespace {

// The refusal says in Russian how long the text was, in characters as the user counts them,
// and how long a field's text may be, both grouped as Russian writes numbers.
TEST(EPasteTooLong, SaysHowLongTheTextWasAndHowMuchAFieldHolds)
{
    const QString group = QLocale(QLocale::Russian).groupSeparator();
    const std::string limit = ("5" + group + "000").toStdString();
    EXPECT_EQ(EPasteTooLong(QString(100001, u'7')).Message(),
              ("Текст длиной 100" + group + "001 знаков не вставлен: в поле помещается не больше ").toStdString() +
                  limit + " знаков. Поле не изменилось");
    // A character beyond the Basic Multilingual Plane counts once, not as its two units.
    const QString emoji = QString::fromUtf8("\U0001F600");
    ASSERT_EQ(emoji.size(), 2);
    EXPECT_EQ(EPasteTooLong(emoji.repeated(60000) + "1").Message(),
              ("Текст длиной 60" + group + "001 знаков не вставлен: в поле помещается не больше ").toStdString() +
                  limit + " знаков. Поле не изменилось");
}

} // namespace

} // namespace pairfield
