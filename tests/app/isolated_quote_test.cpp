#include "app/isolated_quote.h"

#include <gtest/gtest.h>

namespace pairfield {

namespace {

// LRI, RLI, FSI and PDI written as L, R, F and P, the quote between the two "'".
QString Marked(const char* text)
{
    QString marked = QString::fromLatin1(text);
    marked.replace('L', QChar(0x2066))
        .replace('R', QChar(0x2067))
        .replace('F', QChar(0x2068))
        .replace('P', QChar(0x2069));
    return marked;
}

TEST(IsolatedQuote, TheQuoteAloneIsIsolatedAndBalanced)
{
    const struct {
        const char* line;
        qsizetype start, end;
        bool rightToLeft;
        const char* isolated;
    } cases[] = {
        {"'1,5' is", 1, 4, false, "'L1,5P' is"},
        {"'1,5' is", 1, 4, true, "'R1,5P' is"},
        {"'' is", 1, 1, false, "'LP' is"},
        {"'aPb' is", 1, 4, false, "'LabP' is"},        // a PDI that closes nothing of the quote's
        {"'aRbFc' is", 1, 6, false, "'LaRbFcPPP' is"}, // isolates left open are closed
        {"'aRbPcP' is", 1, 7, false, "'LaRbPcP' is"},  // matched, then one too many
        {"1,5' is", 0, 3, false, "L1,5P' is"},         // a line that begins inside the quote
        {"'1,5", 1, 4, false, "'L1,5P"},               // or ends inside it
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsolatedQuote(Marked(c.line), c.start, c.end, c.rightToLeft), Marked(c.isolated)) << c.line;
}

} // namespace

} // namespace pairfield
