#pragma once

#include <QPushButton>

namespace pairfield {

// A push button that shows when it has the keyboard focus, in every style: a dotted frame
// inside its bevel, in the colour of its caption. Fusion draws a focused button and the
// default button alike, and the window's only button is its default one; the style draws the
// button without its focus and the frame is the button's own, the same in every style.
class FocusFrameButton : public QPushButton {
    Q_OBJECT

public:
    explicit FocusFrameButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pairfield
