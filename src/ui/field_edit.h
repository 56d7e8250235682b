#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace pairfield {

// A single-line field as the window's fields behave: entered by Tab it selects all its text
// (QLineEdit's own rule), its selection is not shown while it lacks the focus, and the
// keypad's decimal key types the current decimal separator. It holds whatever is typed or
// pasted; a paste or a drop keeps the text up to its first line break (CR, LF or CR LF), every
// other character as it came, and one that would make the text longer than a field holds
// (kLongestFieldText) is refused whole with EPasteTooLong, the field unchanged. Read-only, it still takes the focus
// and shows a caret, and lets the user select and copy but not change its text.
class FieldEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit FieldEdit(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PasteFirstLine(QClipboard::Mode mode);
    void CloseUndoStep();
    void AcceptAsTheDropWillBe(QDragMoveEvent& event);
};

} // namespace pairfield
