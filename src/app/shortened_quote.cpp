#include "app/shortened_quote.h"

#include <QTextBoundaryFinder>

namespace pairfield {

namespace {

constexpr QChar kEllipsis(0x2026);
constexpr QChar kLeftToRightIsolate(0x2066);
constexpr QChar kPopDirectionalIsolate(0x2069);

// The index of the UTF-16 unit that starts code point number count of text.
qsizetype AfterCodePoints(QStringView text, qsizetype count)
{
    qsizetype index = 0;
    for (; index < text.size() && count > 0; --count)
        index += text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate() ? 2 : 1;
    return index;
}

// The nearest boundary between characters as the user sees them, at or before index, or at or
// after it.
qsizetype CharacterBoundary(const QString& text, qsizetype index, bool forward)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(index);
    if (finder.isAtBoundary())
        return index;
    const qsizetype boundary = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
    return boundary < 0 ? (forward ? text.size() : 0) : boundary;
}

} // namespace

ShownQuote ShortenedQuote(const QString& text, std::optional<QuotedSpan> quoted)
{
    if (!quoted)
        return {text, quoted};
    const QString quote = text.sliced(quoted->start, quoted->length);
    const qsizetype characters = quote.toUcs4().size();
    if (characters <= kLongestWholeQuote)
        return {text, quoted};
    const qsizetype headEnd = CharacterBoundary(quote, AfterCodePoints(quote, kQuoteEnd), false);
    const qsizetype tailStart = std::max(
        headEnd, CharacterBoundary(quote, AfterCodePoints(quote, characters - kQuoteEnd), true));
    // One word to the line breaking, so that it shows on one line.
    const QString marker = kLeftToRightIsolate + (kEllipsis + QStringLiteral("[%1\u00A0characters]").arg(characters)) +
                           kEllipsis + kPopDirectionalIsolate;
    const QString shown = quote.first(headEnd) + marker + quote.sliced(tailStart);
    return {text.first(quoted->start) + shown + text.sliced(quoted->start + quoted->length),
            QuotedSpan{quoted->start, shown.size()}};
}

} // namespace pairfield
