#pragma once

#include "platform/errors.h"

#include <QString>

namespace pairfield {

// The most a field holds, in UTF-16 units. A field lays its whole text out again at every
// keystroke, and draws it again whenever its selection changes, at a cost that grows with
// every change of script or direction: this long, a text that changes script at every
// character still answers a keystroke within a few tens of milliseconds, and a number's text
// with the 4 933 significant digits beyond which any text overflows still fits
// (docs/performance.md).
inline constexpr qsizetype kLongestFieldText = 5000;

// A paste or a drop that would make a field's text longer than it holds: refused whole, the
// field unchanged, and the user told how long the text was.
class EPasteTooLong : public Exception {
public:
    explicit EPasteTooLong(const QString& pasted);
};

} // namespace pairfield
