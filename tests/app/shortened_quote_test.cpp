#include "app/shortened_quote.h"

#include <gtest/gtest.h>

namespace pairfield {

namespace {

const QString kRejected = QStringLiteral("' is not a valid floating point value.");

// The box's text for a rejected quote, and where the quote stands in it.
ShownQuote Rejected(const QString& quote)
{
    return {"'" + quote + kRejected, QuotedSpan{1, quote.size()}};
}

QString Marker(qsizetype characters)
{
    return QString(QChar(0x2066)) + QChar(0x2026) + QStringLiteral("[%1\u00A0characters]").arg(characters) +
           QChar(0x2026) + QChar(0x2069);
}

TEST(ShortenedQuote, ALongQuoteKeepsItsStartItsEndAndTheWordsAfterIt)
{
    const struct {
        QString quote;
        QString shown; // of the quote
    } cases[] = {
        {QString(kLongestWholeQuote, u'7'), QString(kLongestWholeQuote, u'7')},
        {QString(), QString()},
        {QString(4999, u'1').replace(0, 1, u'-').replace(4998, 1, u'x'),
         "-" + QString(63, u'1') + Marker(4999) + QString(63, u'1') + "x"},
        // A character beyond the first plane counts once and is never cut in two.
        {QString::fromUcs4(U"\U0001F600").repeated(200),
         QString::fromUcs4(U"\U0001F600").repeated(64) + Marker(200) + QString::fromUcs4(U"\U0001F600").repeated(64)},
        // Marks stay with their base: a character that a cut would split is left out.
        {QString("e\u0301\u0301").repeated(100),
         QString("e\u0301\u0301").repeated(21) + Marker(300) + QString("e\u0301\u0301").repeated(21)},
        // Right to left, the marker is isolated as left to right within the quote.
        {QString(u'\u05D0').repeated(300),
         QString(u'\u05D0').repeated(64) + Marker(300) + QString(u'\u05D0').repeated(64)},
    };
    for (const auto& c : cases) {
        const ShownQuote rejected = Rejected(c.quote);
        const ShownQuote shown = ShortenedQuote(rejected.text, rejected.quoted);
        EXPECT_EQ(shown.text.toStdString(), ("'" + c.shown + kRejected).toStdString());
        ASSERT_TRUE(shown.quoted.has_value());
        EXPECT_EQ(shown.quoted->start, 1);
        EXPECT_EQ(shown.quoted->length, c.shown.size());
    }
}

TEST(ShortenedQuote, ATextThatQuotesNothingStaysWhole)
{
    const QString text = QString(5000, u'1') + " Floating point overflow";
    const ShownQuote shown = ShortenedQuote(text, std::nullopt);
    EXPECT_EQ(shown.text, text);
    EXPECT_FALSE(shown.quoted.has_value());
}

} // namespace

} // namespace pairfield
