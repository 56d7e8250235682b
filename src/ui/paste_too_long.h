#pragma once

#include "platform/errors.h"

#include <QString>

namespace pairfield {

// The most a field holds, in UTF-16 units. A field lays its whole text out again at every
// keystroke and keeps it laid out: this long, it still answers a keystroke at once
// (docs/performance.md).
inline constexpr qsizetype kLongestFieldText = 100000;

// A paste or a drop that would make a field's text longer than it holds: refused whole, the
// field unchanged, and the user told how long the text was.
class EPasteTooLong : public Exception {
public:
    explicit EPasteTooLong(const QString& pasted);
};

} // namespace pairfield
