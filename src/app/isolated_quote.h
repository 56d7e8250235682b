#pragma once

#include <QString>
#include <QStringView>

namespace pairfield {

// One line of a text that quotes what the user typed, laid out left to right with the quoted
// part, [start, end) of the line, isolated from the rest: between LRI or RLI (as the quote's
// first strong character decides, which is what FSI does) and PDI. Whatever the quote holds
// then reorders only itself: its right-to-left letters, marks and overrides end with the
// isolate. A PDI of the quote that closes nothing of its own is left out, so that it cannot
// end the isolate early, and the isolates the quote leaves open are closed before it ends.
QString IsolatedQuote(QStringView line, qsizetype start, qsizetype end, bool rightToLeft);

} // namespace pairfield
