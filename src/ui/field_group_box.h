#pragma once

#include <QGroupBox>

namespace pairfield {

// A group box as the window's layout expects it: a frame whose top line runs through the
// middle of the caption, which stands in the frame's top edge at 8 from the left, the line
// broken behind it. The layout puts the first row of fields at 16 inside the box, just below
// the caption. The geometry is fixed in device-independent pixels, from the window's line
// height of 13, so it is the same at every scale; QGroupBox would leave the caption's room and
// the frame's top line to the style, and Fusion draws the line through the first row.
class FieldGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit FieldGroupBox(QWidget* parent);

    // Where the caption is drawn, with a little room on either side where the line breaks.
    QRect CaptionRect() const;
    // The frame's outer edge; its top is the line through the caption's middle.
    QRect FrameRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pairfield
