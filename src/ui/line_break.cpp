/*
 * Scans text for the end of a line, stopping at CR in CR LF.
 */
#include "ui/line_break.h"

namespace pairfield {

qsizetype LineBreakFrom(const QString& text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i)
        if (text[i] == u'\r' || text[i] == u'\n')
            return i;
    return text.size();
}

} // namespace pairfield
