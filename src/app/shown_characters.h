#pragma once

#include <QString>
#include <QStringView>

namespace pairfield {

// The text as the error box shows it, one UTF-16 unit for one: every character that would
// show as nothing, as a blank or as a missing glyph, or that would break the line, is shown
// by a visible sign instead. A C0 control and DEL as their Unicode control pictures
// (U+0000 as "␀", ESC as "␛"), a C1 control as "�" (there are no pictures of them), the line
// and paragraph separators as "␤". Everything else stays as it is.
QString ShownCharacters(QStringView text);

} // namespace pairfield
