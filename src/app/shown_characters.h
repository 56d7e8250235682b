#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace pairfield {

// The sign by which the error box shows a character that would show as nothing, as a blank or
// as a missing glyph, or that would break the line: a C0 control and DEL by its abbreviation
// in ASCII (ECMA-6: "NUL", "HT", "LF", "ESC", "DEL"), a C1 control and the line and paragraph
// separators, which have none so well known, by their code ("U+0085", "U+2028"). Empty for a
// character that shows as itself.
QString SignOf(QChar c);

// Where a sign stands in a laid-out text: its first UTF-16 unit and how many.
struct SignSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};

// A text as the error box lays it out: every character that has a sign (SignOf) is replaced
// by the sign's abbreviation between two narrow no-break spaces, the room of the box it is
// drawn in, and isolated left to right (LRI ... PDI), so that it reads as itself within text
// of either direction and, like the character it stands for, moves nothing around it.
// Everything else stays as it is. A sign is several units for one character of the text: the
// indexes of the two are mapped both ways.
class ShownCharacters {
public:
    explicit ShownCharacters(QStringView text);

    const QString& Text() const { return shown_; }
    // The signs in Text(), in order.
    const std::vector<SignSpan>& Signs() const { return signs_; }
    // Where the text's unit at index starts in Text(); the text's length gives Text()'s.
    qsizetype ShownIndex(qsizetype index) const { return starts_[std::size_t(index)]; }
    // The text's unit that Text()'s unit at shownIndex shows (a unit within a sign shows the
    // sign's character); Text()'s length gives the text's.
    qsizetype TextIndex(qsizetype shownIndex) const;

private:
    QString shown_;
    std::vector<SignSpan> signs_;
    std::vector<qsizetype> starts_; // ShownIndex of each unit of the text, and of its end
};

} // namespace pairfield
