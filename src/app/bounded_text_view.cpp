#include "app/bounded_text_view.h"

#include "app/isolated_quote.h"
#include "app/mark_placement.h"
#include "app/shown_characters.h"
#include "ui/error_boundary.h"
#include "ui/line_break.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace pairfield {

namespace {

const QChar kEllipsis(0x2026);
const QChar kNoBreakSpace(0x00A0);

QTextOption LeftToRight(QTextOption::WrapMode wrap)
{
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(wrap);
    return option;
}

// Qt never breaks a line inside a run of blanks: the whole run stays on its line, however
// long, and takes no room there. Laid out so, every blank after the first of a run is a
// no-break space, which is as wide and wraps like any other character.
QString WithRunsOfBlanksBreakable(QString text)
{
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text[i].isSpace() && text[i - 1].isSpace())
            text[i] = kNoBreakSpace;
    return text;
}

// Where the paragraph that starts at from ends: at the first line break outside the quote.
qsizetype ParagraphEnd(const QString& text, qsizetype from, const std::optional<QuotedSpan>& quoted)
{
    qsizetype end = LineBreakFrom(text, from);
    if (quoted && end >= quoted->start && end < quoted->start + quoted->length)
        end = LineBreakFrom(text, quoted->start + quoted->length);
    return end;
}

// Where the text goes on after the line break at index.
qsizetype AfterLineBreak(const QString& text, qsizetype index)
{
    if (index < text.size() && text[index] == u'\r' && index + 1 < text.size() && text[index + 1] == u'\n')
        return index + 2;
    return index + 1;
}

} // namespace

BoundedTextView::BoundedTextView(const QString& text, std::optional<QuotedSpan> quoted, int maxWidth, int maxLines,
                                 QWidget* parent)
    : QWidget(parent), quoted_(quoted)
{
    // The window's face, at the size the box would have: Qt places combining marks right in
    // it, while in DejaVu Sans, Debian's default face, it sets them far above their base.
    QFont face = font();
    face.setFamilies({QStringLiteral("Liberation Sans"), face.family()});
    setFont(face);
    if (quoted_)
        quoteRightToLeft_ = QStringView(text).sliced(quoted_->start, quoted_->length).isRightToLeft();
    maxLines = std::max(1, maxLines);
    const QTextOption wrapped = LeftToRight(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Nearly every character that shows is at least a pixel wide, so a line holds at most
    // maxWidth UTF-16 units: the rest of a long paragraph is never laid out. (Units that take
    // no room, such as the tags of a flag emoji or combining marks, are then cut a little
    // early.)
    const qsizetype charactersPerLine = std::max(1, maxWidth);
    std::vector<Line> lines;
    qsizetype start = 0; // of the paragraph being laid out
    while (start < text.size() && qsizetype(lines.size()) < maxLines) {
        const qsizetype end = ParagraphEnd(text, start, quoted_);
        const qsizetype budget = (maxLines - qsizetype(lines.size())) * charactersPerLine;
        qsizetype length = std::min(end - start, budget);
        // A cut between the two UTF-16 units of one character would show half of it.
        if (length < end - start && text[start + length - 1].isHighSurrogate() && text[start + length].isLowSurrogate())
            --length;
        const QString paragraph = ShownCharacters(QStringView(text).sliced(start, length));
        qsizetype shownUpTo = start; // in text
        if (paragraph.isEmpty()) {
            lines.push_back({QString(), start});
        } else {
            QTextLayout layout(WithRunsOfBlanksBreakable(paragraph), font());
            layout.setTextOption(wrapped);
            layout.beginLayout();
            while (qsizetype(lines.size()) < maxLines) {
                QTextLine line = layout.createLine();
                if (!line.isValid())
                    break;
                line.setLineWidth(maxWidth);
                lines.push_back({paragraph.mid(line.textStart(), line.textLength()), start + line.textStart()});
                shownUpTo = start + line.textStart() + line.textLength();
            }
            layout.endLayout();
        }
        if (shownUpTo < end)
            break; // this paragraph did not fit
        start = end < text.size() ? AfterLineBreak(text, end) : end;
        if (start == text.size())
            start = text.size() + 1; // the whole text is shown
    }
    cut_ = start <= text.size() && !text.isEmpty();
    const qreal lineSpacing = QFontMetricsF(font()).lineSpacing();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line line = lines[i];
        QString end;
        if (cut_ && i + 1 == lines.size()) {
            // The last line gives up its end to the ellipsis if both do not fit.
            line.shown = QFontMetricsF(font()).elidedText(line.shown + kEllipsis, Qt::ElideRight, maxWidth);
            line.shown.chop(1);
            end = kEllipsis;
        }
        lines_.append(line.shown + end);
        LayOut(line, end, lineSpacing * qreal(i));
    }
    // A mark placed over a tall base may reach above the first line, or below the last: the
    // view grows to hold every glyph whole.
    qreal top = 0;
    height_ = lineSpacing * qreal(lines.size());
    for (const QGlyphRun& run : glyphs_) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < glyphs.size(); ++g) {
            const QRectF ink = run.rawFont().boundingRect(glyphs[g]).translated(positions[g]);
            top = std::min(top, ink.top());
            height_ = std::max(height_, ink.bottom());
        }
    }
    height_ -= top;
    for (QGlyphRun& run : glyphs_) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position.ry() -= top;
        run.setPositions(positions);
    }
}

// The line is laid out on its own, left to right, its quoted part isolated; end follows it.
void BoundedTextView::LayOut(const Line& line, const QString& end, qreal top)
{
    QString laidOut = WithRunsOfBlanksBreakable(line.shown);
    if (quoted_) {
        const qsizetype from = std::max(quoted_->start, line.from) - line.from;
        const qsizetype to = std::min(quoted_->start + quoted_->length, line.from + line.shown.size()) - line.from;
        if (from < to)
            laidOut = IsolatedQuote(laidOut, from, to, quoteRightToLeft_);
    }
    QTextLayout layout(laidOut + end, font());
    layout.setTextOption(LeftToRight(QTextOption::NoWrap));
    layout.beginLayout();
    QTextLine only = layout.createLine();
    layout.endLayout();
    if (!only.isValid())
        return;
    only.setPosition(QPointF(0, top));
    width_ = std::max(width_, only.naturalTextWidth());
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs_.push_back(WithMarksOnTheirBase(run));
}

QString BoundedTextView::ShownText() const
{
    return lines_.join(u'\n');
}

QSize BoundedTextView::sizeHint() const
{
    return QSize(int(std::ceil(width_)), int(std::ceil(height_)));
}

void BoundedTextView::paintEvent(QPaintEvent* /*event*/)
{
    AtQtBoundary([&] {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        for (const QGlyphRun& run : glyphs_)
            painter.drawGlyphRun(QPointF(0, 0), run);
    });
}

} // namespace pairfield
