#pragma once

#include <QString>

namespace pairfield {

// Where the line that starts at from ends: the index of the first line break (CR or LF) at or
// after from, or the text's size where there is none.
qsizetype LineBreakFrom(const QString& text, qsizetype from);

} // namespace pairfield
