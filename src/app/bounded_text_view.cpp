#include "app/bounded_text_view.h"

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

QTextOption WrapAnywhereWithoutBlank()
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Where the text goes on after the line break at index.
qsizetype AfterLineBreak(const QString& text, qsizetype index)
{
    if (index < text.size() && text[index] == u'\r' && index + 1 < text.size() && text[index + 1] == u'\n')
        return index + 2;
    return index + 1;
}

} // namespace

BoundedTextView::BoundedTextView(const QString& text, int maxWidth, int maxLines, QWidget* parent) : QWidget(parent)
{
    maxLines = std::max(1, maxLines);
    const QTextOption option = WrapAnywhereWithoutBlank();
    // Nearly every character that shows is at least a pixel wide, so a line holds at most
    // maxWidth UTF-16 units: the rest of a long paragraph is never laid out. (Units that take
    // no room, such as the tags of a flag emoji, are then cut a little early.)
    const qsizetype charactersPerLine = std::max(1, maxWidth);
    qsizetype start = 0; // of the paragraph being laid out
    while (start < text.size() && lines_.size() < maxLines) {
        const qsizetype end = LineBreakFrom(text, start);
        const qsizetype budget = (maxLines - lines_.size()) * charactersPerLine;
        qsizetype length = std::min(end - start, budget);
        // A cut between the two UTF-16 units of one character would show half of it.
        if (length < end - start && text[start + length - 1].isHighSurrogate() && text[start + length].isLowSurrogate())
            --length;
        const QString paragraph = text.mid(start, length);
        qsizetype shownUpTo = start; // in text
        if (paragraph.isEmpty()) {
            lines_.append(QString());
        } else {
            QTextLayout layout(paragraph, font());
            layout.setTextOption(option);
            layout.beginLayout();
            while (lines_.size() < maxLines) {
                QTextLine line = layout.createLine();
                if (!line.isValid())
                    break;
                line.setLineWidth(maxWidth);
                lines_.append(paragraph.mid(line.textStart(), line.textLength()));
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
    if (cut_) {
        // The last line gives up its end to the ellipsis if both do not fit.
        const QString last = lines_.takeLast() + kEllipsis;
        lines_.append(QFontMetricsF(font()).elidedText(last, Qt::ElideRight, maxWidth));
    }
    for (const QString& line : lines_)
        AddLine(line);
}

BoundedTextView::~BoundedTextView() = default;

void BoundedTextView::AddLine(const QString& line)
{
    QTextOption unwrapped;
    unwrapped.setWrapMode(QTextOption::NoWrap);
    auto layout = std::make_unique<QTextLayout>(line, font());
    layout->setTextOption(unwrapped);
    layout->beginLayout();
    QTextLine only = layout->createLine();
    layout->endLayout();
    if (only.isValid()) {
        only.setPosition(QPointF(0, QFontMetricsF(font()).lineSpacing() * qreal(layouts_.size())));
        width_ = std::max(width_, only.naturalTextWidth());
    }
    layouts_.push_back(std::move(layout));
}

QString BoundedTextView::ShownText() const
{
    return lines_.join(u'\n');
}

QSize BoundedTextView::sizeHint() const
{
    const qreal height = QFontMetricsF(font()).lineSpacing() * qreal(layouts_.size());
    return QSize(int(std::ceil(width_)), int(std::ceil(height)));
}

void BoundedTextView::paintEvent(QPaintEvent* /*event*/)
{
    AtQtBoundary([&] {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        for (const auto& layout : layouts_)
            layout->draw(&painter, QPointF(0, 0));
    });
}

} // namespace pairfield
