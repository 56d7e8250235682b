#pragma once

#include "app/bounded_text_view.h"

#include <QString>

#include <optional>

namespace pairfield {

// A text as the error box shows it, and where it quotes what the user typed.
struct ShownQuote {
    QString text;
    std::optional<QuotedSpan> quoted;
};

// A quote longer than kLongestWholeQuote characters is shown as its first and its last
// kQuoteEnd characters around "…[N characters]…" (with a no-break space), N the length of the whole quote, so that
// however long it is the box shows its start, its end and the words after it. Characters
// count as code points, and neither cut splits one of them or a base from its marks; the
// marker reads left to right inside a quote of either direction. A shorter quote, or a text
// without one, is shown as it is.
ShownQuote ShortenedQuote(const QString& text, std::optional<QuotedSpan> quoted);

inline constexpr qsizetype kQuoteEnd = 64;
inline constexpr qsizetype kLongestWholeQuote = 3 * kQuoteEnd;

} // namespace pairfield
