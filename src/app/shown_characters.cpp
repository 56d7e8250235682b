/*
 * Maps a text unit by unit to visible signs, so an index into the result is also an index into the
 * text.
 */
#include "app/shown_characters.h"

namespace pairfield {

namespace {

constexpr char16_t kFirstControlPicture = 0x2400; // "␀", then one for each C0 control
constexpr char16_t kDeletePicture = 0x2421;
constexpr char16_t kNewlinePicture = 0x2424;
constexpr char16_t kReplacement = 0xFFFD;

QChar Shown(QChar c)
{
    const char16_t code = c.unicode();
    // The pictures follow the order of the codes: ESC, 0x1B, becomes 0x2400 + 0x1B = 0x241B.
    if (code < 0x20)
        return QChar(char16_t(kFirstControlPicture + code));
    if (code == 0x7F)
        return QChar(kDeletePicture);
    if (code >= 0x80 && code < 0xA0)
        return QChar(kReplacement);
    if (code == QChar::LineSeparator || code == QChar::ParagraphSeparator)
        return QChar(kNewlinePicture);
    return c;
}

} // namespace

QString ShownCharacters(QStringView text)
{
    // The units start out undefined; the loop below writes each of them.
    QString shown(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        shown[i] = Shown(text[i]);
    return shown;
}

} // namespace pairfield
