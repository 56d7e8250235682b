/*
 * Builds the replacement text in one pass over the UTF-16 units, asking SignOf about each and
 * noting where its output begins. Those recorded starts ascend strictly, since every unit yields
 * at least one, and the reverse lookup's binary search depends on that.
 */
#include "app/shown_characters.h"

#include <algorithm>
#include <array>

namespace pairfield {

namespace {

// The abbreviations of the C0 controls, U+0000 to U+001F, in order.
constexpr std::array<const char*, 32> kControlAbbreviations = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT", "LF",  "VT",  "FF", "CR", "SO", "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US"};

constexpr QChar kLeftToRightIsolate(0x2066);
constexpr QChar kPopDirectionalIsolate(0x2069);
constexpr QChar kNarrowNoBreakSpace(0x202F);

} // namespace

QString SignOf(QChar c)
{
    const char16_t code = c.unicode();
    if (code < kControlAbbreviations.size())
        return QString::fromLatin1(kControlAbbreviations[code]);
    if (code == 0x7F)
        return QStringLiteral("DEL");
    // Zero-padded to four digits; toUpper is needed because arg writes hex in lower case: 0x9F
    // gives "U+009F".
    if ((code >= 0x80 && code < 0xA0) || code == QChar::LineSeparator || code == QChar::ParagraphSeparator)
        return QStringLiteral("U+%1").arg(int(code), 4, 16, QChar(u'0')).toUpper();
    return {};
}

ShownCharacters::ShownCharacters(QStringView text)
{
    starts_.reserve(std::size_t(text.size()) + 1);
    shown_.reserve(text.size());
    for (const QChar c : text) {
        starts_.push_back(shown_.size());
        const QString sign = SignOf(c);
        if (sign.isEmpty()) {
            shown_ += c;
            continue;
        }
        const qsizetype start = shown_.size();
        shown_ += kLeftToRightIsolate;
        shown_ += kNarrowNoBreakSpace;
        shown_ += sign;
        shown_ += kNarrowNoBreakSpace;
        shown_ += kPopDirectionalIsolate;
        signs_.push_back({start, shown_.size() - start});
    }
    // The extra end entry lets an index equal to the text's length be mapped, even for empty text.
    starts_.push_back(shown_.size());
}

qsizetype ShownCharacters::TextIndex(qsizetype shownIndex) const
{
    // The last start not beyond shownIndex owns it: "a", tab, "b" has starts 0, 1, 7, 8, so 4
    // gives 1, the tab.
    return std::upper_bound(starts_.begin(), starts_.end(), shownIndex) - starts_.begin() - 1;
}

} // namespace pairfield
