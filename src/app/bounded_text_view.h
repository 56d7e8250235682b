#pragma once

#include <QGlyphRun>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace pairfield {

// Where a text quotes what the user typed: its first UTF-16 unit and how many.
struct QuotedSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};

// A text shown as plain text, never as markup, within a width and a number of lines: it is
// broken into lines at its line breaks (CR, LF, CR LF; those of a quoted part are shown, not
// obeyed), long lines wrap at a blank or, where a line has none, at any character, a run of
// blanks included, and a text with more lines than fit is cut, its last shown line ending in
// "…". Its characters are shown as ShownCharacters says; it reads left to right, with the
// quoted part isolated (IsolatedQuote); combining marks stand on their base
// (WithMarksOnTheirBase). However long the text, only what can be shown is laid out.
class BoundedTextView : public QWidget {
    Q_OBJECT

public:
    // Laid out at once in the parent's font; maxLines is at least 1.
    BoundedTextView(const QString& text, std::optional<QuotedSpan> quoted, int maxWidth, int maxLines, QWidget* parent);

    // The lines as shown, joined by "\n".
    QString ShownText() const;
    bool IsCut() const { return cut_; }
    // The glyphs as they are painted, in the view's coordinates.
    const std::vector<QGlyphRun>& GlyphRuns() const { return glyphs_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A shown line and where it starts in the text.
    struct Line {
        QString shown;
        qsizetype from;
    };

    void LayOut(const Line& line, const QString& end, qreal top);

    std::optional<QuotedSpan> quoted_;
    bool quoteRightToLeft_ = false;
    QStringList lines_;
    std::vector<QGlyphRun> glyphs_;
    bool cut_ = false;
    qreal width_ = 0;
    qreal height_ = 0;
};

} // namespace pairfield
