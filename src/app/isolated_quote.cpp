/*
 * Copies the line in three pieces, before, inside and after the quote, and wraps the middle one in
 * an isolate. A count of isolates opened inside the quote decides which closers are kept and how
 * many are added. It needs 0 <= start <= end <= line.size().
 */
#include "app/isolated_quote.h"

namespace pairfield {

namespace {

constexpr QChar kLeftToRightIsolate(0x2066);
constexpr QChar kRightToLeftIsolate(0x2067);
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

bool OpensAnIsolate(QChar c)
{
    return c == kLeftToRightIsolate || c == kRightToLeftIsolate || c == kFirstStrongIsolate;
}

} // namespace

QString IsolatedQuote(QStringView line, qsizetype start, qsizetype end, bool rightToLeft)
{
    QString isolated;
    isolated.reserve(line.size() + 2);
    isolated += line.first(start);
    isolated += rightToLeft ? kRightToLeftIsolate : kLeftToRightIsolate;
    qsizetype open = 0;
    for (const QChar c : line.sliced(start, end - start)) {
        if (OpensAnIsolate(c)) {
            ++open;
        } else if (c == kPopDirectionalIsolate) {
            // Nothing of the quote's own is open, so this PDI would close the wrapper.
            if (open == 0)
                continue;
            --open;
        }
        isolated += c;
    }
    // One PDI for the wrapper and one for each isolate still open: two unclosed LRIs give three.
    isolated += QString(open + 1, kPopDirectionalIsolate);
    isolated += line.sliced(end);
    return isolated;
}

} // namespace pairfield
