#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRect>
#include <QString>

#include <string>

namespace pairfield {

// What the command's pictures share: their type face and sizes, the colour of their ink.
namespace picture_style {

constexpr int kTitleFont = 24;
constexpr int kTextFont = 17;
constexpr int kLabelFont = 16;
constexpr int kTickFont = 15;
const QColor kInk(0x20, 0x20, 0x20);

// Liberation Sans at a size in pixels, so that a picture looks alike whatever the screen.
inline QFont Font(int pixels, bool bold = false)
{
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A text of the command's (UTF-8) for the painter, drawn as plain text.
inline QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The same for a text that wraps, which breaks only where a reader would: never between a
// number and the unit after it ("867,477 В/мм") nor inside a unit after its "/".
inline QString WrappingText(const std::string& text)
{
    QString wrapping = Text(text);
    for (qsizetype k = wrapping.size() - 1; k > 0; --k) {
        if (wrapping[k] == u' ' && wrapping[k - 1].isDigit())
            wrapping[k] = QChar(0x00A0); // no-break space
        else if (wrapping[k - 1] == u'/')
            wrapping.insert(k, QChar(0x2060)); // word joiner
    }
    return wrapping;
}

// A line that holds the user's own texts (the numbers as typed), drawn whole however long: at
// the largest size up to `pixels` at which it fits the rect's width, and at the smallest it
// may take wrapped onto as many lines as it needs, below the rect if they must be.
inline void DrawFittedLine(QPainter& painter, const QRect& rect, const QString& text, int pixels)
{
    constexpr int kSmallest = 10;
    for (int size = pixels; size >= kSmallest; --size) {
        painter.setFont(Font(size));
        if (QFontMetricsF(painter.font()).horizontalAdvance(text) <= rect.width()) {
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
            return;
        }
    }
    const QRect lines(rect.left(), rect.top(), rect.width(), 1 << 20);
    painter.drawText(lines, Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, text);
}

} // namespace picture_style

} // namespace pairfield
