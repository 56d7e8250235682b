#include "app/bounded_text_view.h"

#include "app/isolated_quote.h"
#include "app/mark_placement.h"
#include "app/shown_characters.h"
#include "ui/error_boundary.h"
#include "ui/line_break.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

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
// (A control that Qt counts as a blank, a tab say, is no blank here: it shows as its sign.)
QString WithRunsOfBlanksBreakable(QString text)
{
    const auto blank = [](QChar c) { return c.isSpace() && SignOf(c).isEmpty(); };
    for (qsizetype i = 1; i < text.size(); ++i)
        if (blank(text[i]) && blank(text[i - 1]))
            text[i] = kNoBreakSpace;
    return text;
}

// A line ends between two characters of the text, never inside the sign of one: a line that
// Qt would end there ends before the sign, or after it where the sign begins the line.
void EndBetweenCharacters(QTextLine& line, const ShownCharacters& shown)
{
    const qsizetype end = line.textStart() + line.textLength();
    const qsizetype character = shown.TextIndex(end);
    const qsizetype before = shown.ShownIndex(character);
    if (before == end)
        return;
    const qsizetype newEnd = before > line.textStart() ? before : shown.ShownIndex(character + 1);
    line.setNumColumns(int(newEnd - line.textStart()));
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
        const QString paragraph = text.sliced(start, length);
        qsizetype shownUpTo = start; // in text
        if (paragraph.isEmpty()) {
            lines.push_back({QString(), start});
        } else {
            const ShownCharacters shown(WithRunsOfBlanksBreakable(paragraph));
            QTextLayout layout(shown.Text(), font());
            layout.setTextOption(wrapped);
            layout.beginLayout();
            while (qsizetype(lines.size()) < maxLines) {
                QTextLine line = layout.createLine();
                if (!line.isValid())
                    break;
                line.setLineWidth(maxWidth);
                EndBetweenCharacters(line, shown);
                const qsizetype from = shown.TextIndex(line.textStart());
                const qsizetype to = shown.TextIndex(line.textStart() + line.textLength());
                lines.push_back({paragraph.sliced(from, to - from), start + from});
                shownUpTo = start + to;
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
            // The last line gives up its end to the ellipsis if both do not fit: whole
            // characters, a sign with its character.
            const ShownCharacters shown(line.text);
            const QString elided = QFontMetricsF(font()).elidedText(shown.Text() + kEllipsis, Qt::ElideRight, maxWidth);
            // (Narrower than "…", the line is elided to nothing at all.)
            line.text.truncate(shown.TextIndex(std::max<qsizetype>(0, elided.size() - 1)));
            end = kEllipsis;
        }
        lines_.append(line.text + end);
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
    for (const DrawnSign& sign : signs_) {
        top = std::min(top, sign.box.top());
        height_ = std::max(height_, sign.box.bottom());
    }
    height_ -= top;
    const auto moveUp = [top](std::vector<QGlyphRun>& runs) {
        for (QGlyphRun& run : runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& position : positions)
                position.ry() -= top;
            run.setPositions(positions);
        }
    };
    moveUp(glyphs_);
    for (DrawnSign& sign : signs_) {
        sign.box.translate(0, -top);
        moveUp(sign.glyphs);
    }
}

// The line is laid out on its own, left to right, its quoted part isolated, its signs in
// place of their characters; end follows it.
void BoundedTextView::LayOut(const Line& line, const QString& end, qreal top)
{
    QString laidOut = WithRunsOfBlanksBreakable(line.text);
    if (quoted_) {
        const qsizetype from = std::max(quoted_->start, line.from) - line.from;
        const qsizetype to = std::min(quoted_->start + quoted_->length, line.from + line.text.size()) - line.from;
        if (from < to)
            laidOut = IsolatedQuote(laidOut, from, to, quoteRightToLeft_);
    }
    const ShownCharacters shown(laidOut + end);
    QTextLayout layout(shown.Text(), font());
    layout.setTextOption(LeftToRight(QTextOption::NoWrap));
    layout.beginLayout();
    QTextLine only = layout.createLine();
    layout.endLayout();
    if (!only.isValid())
        return;
    only.setPosition(QPointF(0, top));
    width_ = std::max(width_, only.naturalTextWidth());
    // The glyphs of the text between the signs, then each sign's.
    const auto addText = [&](qsizetype from, qsizetype to) {
        if (from < to)
            for (const QGlyphRun& run : layout.glyphRuns(int(from), int(to - from)))
                glyphs_.push_back(WithMarksOnTheirBase(run));
    };
    qsizetype from = 0;
    for (const SignSpan& sign : shown.Signs()) {
        addText(from, sign.start);
        // Without its isolates: Qt draws each as a blank placed in no room, whose advance in
        // the font would widen the box.
        AddSign(layout, sign.start + 1, sign.length - 2);
        from = sign.start + sign.length;
    }
    addText(from, shown.Text().size());
}

// The sign laid out at [start, start + length) of the layout, as it is painted: its box holds
// its glyphs, the narrow spaces at its ends included, but for a gap between neighbouring signs,
// and reaches as far below the baseline as above the capitals.
void BoundedTextView::AddSign(const QTextLayout& layout, qsizetype start, qsizetype length)
{
    DrawnSign sign;
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    qreal baseline = 0;
    for (const QGlyphRun& run : layout.glyphRuns(int(start), int(length))) {
        const QList<QPointF> positions = run.positions();
        const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(run.glyphIndexes());
        for (qsizetype g = 0; g < positions.size(); ++g) {
            left = std::min(left, positions[g].x());
            right = std::max(right, positions[g].x() + advances[g].x());
            baseline = positions[g].y();
        }
        sign.glyphs.push_back(run);
    }
    if (sign.glyphs.empty())
        return;
    const QFontMetricsF metrics(font());
    const qreal gap = std::max(1.0, qreal(QFontInfo(font()).pixelSize()) / 12);
    const qreal padding = metrics.capHeight() / 4;
    sign.box = QRectF(QPointF(left + gap / 2, baseline - metrics.capHeight() - padding),
                      QPointF(right - gap / 2, baseline + padding));
    signs_.push_back(std::move(sign));
}

QSize BoundedTextView::sizeHint() const
{
    return QSize(int(std::ceil(width_)), int(std::ceil(height_)));
}

void BoundedTextView::paintEvent(QPaintEvent* /*event*/)
{
    AtQtBoundary([&] {
        QPainter painter(this);
        const QColor text = palette().color(QPalette::WindowText);
        painter.setPen(text);
        for (const QGlyphRun& run : glyphs_)
            painter.drawGlyphRun(QPointF(0, 0), run);
        painter.setPen(palette().color(QPalette::Window));
        for (const DrawnSign& sign : signs_) {
            painter.fillRect(sign.box, text);
            for (const QGlyphRun& run : sign.glyphs)
                painter.drawGlyphRun(QPointF(0, 0), run);
        }
    });
}

} // namespace pairfield
