/*
 * Paints the button in two passes, first the style's own drawing, then a dotted rectangle over it
 * if focused.
 */
#include "ui/focus_frame_button.h"

#include "ui/error_boundary.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace pairfield {

namespace {

// The frame stays clear of the bevel however thin a style's focus rectangle is.
constexpr int kFrameInset = 4;

} // namespace

FocusFrameButton::FocusFrameButton(QWidget* parent) : QPushButton(parent) {}

void FocusFrameButton::paintEvent(QPaintEvent* /*event*/)
{
    AtQtBoundary([&] {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const bool focused = option.state & QStyle::State_HasFocus;
        // Cleared only after focused has read it; otherwise the frame would never be drawn.
        option.state &= ~QStyle::State_HasFocus;
        painter.drawControl(QStyle::CE_PushButton, option);
        if (!focused)
            return;
        // An outline reaches one pixel past its rectangle, hence the extra 1: at width 353 it
        // spans 4 to 348, leaving 4 pixels on either side.
        const QRect frame = rect().adjusted(kFrameInset, kFrameInset, -kFrameInset - 1, -kFrameInset - 1);
        QPen dots(palette().color(QPalette::ButtonText), 0, Qt::DotLine);
        painter.setPen(dots);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
    });
}

} // namespace pairfield
