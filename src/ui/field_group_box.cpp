#include "ui/field_group_box.h"

#include "ui/error_boundary.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace pairfield {

namespace {

constexpr int kLineHeight = 13; // of the window's font at 96 pixels per inch
constexpr int kCaptionLeft = 8;
constexpr int kCaptionRoom = 2; // on either side of the caption's text

} // namespace

FieldGroupBox::FieldGroupBox(QWidget* parent) : QGroupBox(parent) {}

QRect FieldGroupBox::CaptionRect() const
{
    const int textWidth = fontMetrics().horizontalAdvance(title());
    return QRect(kCaptionLeft, 0, kCaptionRoom + textWidth + kCaptionRoom, kLineHeight);
}

QRect FieldGroupBox::FrameRect() const
{
    const int top = kLineHeight / 2;
    return QRect(0, top, width(), height() - top);
}

void FieldGroupBox::paintEvent(QPaintEvent* /*event*/)
{
    AtQtBoundary([&] {
        QPainter painter(this);
        const QRect caption = CaptionRect();
        painter.setClipRegion(QRegion(rect()).subtracted(caption));
        // The plain etched frame of the platform's classic controls.
        qDrawShadeRect(&painter, FrameRect(), palette(), true, 1, 0);
        painter.setClipping(false);
        style()->drawItemText(&painter, caption.adjusted(kCaptionRoom, 0, -kCaptionRoom, 0),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, palette(), isEnabled(), title(),
                              QPalette::WindowText);
    });
}

} // namespace pairfield
