/*
 * Builds the Russian message that the exception carries, with the pasted length and the field's
 * limit formatted by locale.
 */
#include "ui/paste_too_long.h"

#include <QLocale>

namespace pairfield {

namespace {

// Characters, not UTF-16 units: a character beyond the BMP counts once.
qsizetype CharacterCount(const QString& text)
{
    qsizetype count = text.size();
    // A surrogate pair is two units, so taking off its low half leaves one: size 3 with one pair
    // gives 2.
    for (const QChar c : text)
        count -= c.isLowSurrogate();
    return count;
}

std::string Refusal(const QString& pasted)
{
    const QLocale russian(QLocale::Russian);
    return QStringLiteral("Текст длиной %1 знаков не вставлен: в поле помещается не больше %2 знаков. "
                          "Поле не изменилось")
        .arg(russian.toString(CharacterCount(pasted)), russian.toString(kLongestFieldText))
        .toStdString();
}

} // namespace

EPasteTooLong::EPasteTooLong(const QString& pasted) : Exception(Refusal(pasted)) {}

} // namespace pairfield
