#pragma once

#include <QGlyphRun>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QTextLayout;

namespace pairfield {

// Where a text quotes what the user typed: its first UTF-16 unit and how many.
struct QuotedSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};

// A character shown by its sign (SignOf), as it is painted: a box in the colour of the text,
// the sign's abbreviation in it in the colour of the window, at the text's own size.
struct DrawnSign {
    QRectF box;
    std::vector<QGlyphRun> glyphs;
};

// A text shown as plain text, never as markup, within a width and a number of lines: it is
// broken into lines at its line breaks (CR, LF, CR LF; those of a quoted part are shown, not
// obeyed), long lines wrap at a blank or, where a line has none, at any character, a run of
// blanks included, and a text with more lines than fit is cut, its last shown line ending in
// "…". A character that would show as nothing or break the line is shown by its sign
// (ShownCharacters), which wraps as one character; the text reads left to right, with the
// quoted part isolated (IsolatedQuote); combining marks stand on their base
// (WithMarksOnTheirBase). However long the text, only what can be shown is laid out.
class BoundedTextView : public QWidget {
    Q_OBJECT

public:
    // Laid out at once in the parent's font; maxLines is at least 1.
    BoundedTextView(const QString& text, std::optional<QuotedSpan> quoted, int maxWidth, int maxLines, QWidget* parent);

    // The part of the text that each line shows, a character shown by its sign as itself, and
    // the "…" that ends a cut text.
    const QStringList& Lines() const { return lines_; }
    bool IsCut() const { return cut_; }
    // The glyphs as they are painted, in the view's coordinates: those of the text in the
    // colour of the text, then the signs.
    const std::vector<QGlyphRun>& GlyphRuns() const { return glyphs_; }
    const std::vector<DrawnSign>& Signs() const { return signs_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The part of the text that a line shows, and where it starts in the text.
    struct Line {
        QString text;
        qsizetype from;
    };

    void LayOut(const Line& line, const QString& end, qreal top);
    void AddSign(const QTextLayout& layout, qsizetype start, qsizetype length);

    std::optional<QuotedSpan> quoted_;
    bool quoteRightToLeft_ = false;
    QStringList lines_;
    std::vector<QGlyphRun> glyphs_;
    std::vector<DrawnSign> signs_;
    bool cut_ = false;
    qreal width_ = 0;
    qreal height_ = 0;
};

} // namespace pairfield
