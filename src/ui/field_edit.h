#pragma once

#include <QLineEdit>

// A single-line field as the window's fields behave: entered by Tab it selects all its text
// (QLineEdit's own rule), its selection is not shown while it lacks the focus, and the
// keypad's decimal key types the current decimal separator. Read-only, it still takes the
// focus and shows a caret, and lets the user select and copy but not change its text.
class FieldEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit FieldEdit(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
