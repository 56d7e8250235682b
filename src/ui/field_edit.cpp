#include "ui/field_edit.h"

#include "platform/regional_settings.h"
#include "ui/error_boundary.h"
#include "ui/line_break.h"
#include "ui/paste_too_long.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

#include <limits>

namespace pairfield {

namespace {

// QLineEdit would keep a pasted text's line breaks, and everything after them, in the field.
QString FirstLine(const QString& text)
{
    return text.left(LineBreakFrom(text, 0));
}

} // namespace

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent)
{
    // Qt's default would cut every text at 32767 characters without a word.
    setMaxLength(std::numeric_limits<int>::max());
    // Qt keeps a selection drawn, in its inactive colours, while the window is inactive.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Inactive, QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Inactive, QPalette::Text));
    setPalette(colours);
}

// A step of its own in the undo history, as QLineEdit's own paste is: neither the typing
// before it nor the typing after it is undone with it.
void FieldEdit::PasteFirstLine(QClipboard::Mode mode)
{
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (text.isEmpty() && !hasSelectedText())
        return;
    const QString line = FirstLine(text);
    if (this->text().size() - selectedText().size() + line.size() > kLongestFieldText)
        throw EPasteTooLong(line);
    CloseUndoStep();
    insert(line);
    CloseUndoStep();
}

// QLineEdit ends the undo step being recorded whenever its cursor moves, and offers no other
// way to end it: the cursor goes elsewhere and comes back, with the selection as it was. An
// empty field has nowhere to go; before a paste it holds nothing typed that the paste could
// join.
void FieldEdit::CloseUndoStep()
{
    if (text().isEmpty())
        return;
    const int cursor = cursorPosition();
    int anchor = cursor;
    if (hasSelectedText())
        anchor = selectionStart() == cursor ? selectionEnd() : selectionStart();
    setCursorPosition(cursor > 0 ? 0 : 1);
    setSelection(anchor, cursor - anchor);
}

void FieldEdit::keyPressEvent(QKeyEvent* event)
{
    AtQtBoundary([&] {
        if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
            PasteFirstLine(QClipboard::Clipboard);
            event->accept();
            return;
        }
        const bool keypadDecimal = (event->modifiers() & Qt::KeypadModifier) &&
                                   (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
        if (keypadDecimal && !isReadOnly()) {
            insert(QString::fromStdString(DecimalSeparator()));
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    });
}

// The middle button pastes the selection, where the platform has one (X11).
void FieldEdit::mouseReleaseEvent(QMouseEvent* event)
{
    AtQtBoundary([&] {
        if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
            deselect();
            PasteFirstLine(QClipboard::Selection);
            event->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
    });
}

// The standard menu, whose Paste pastes as the keyboard does.
void FieldEdit::contextMenuEvent(QContextMenuEvent* event)
{
    AtQtBoundary([&] {
        QMenu* menu = createStandardContextMenu();
        const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* action : menu->actions())
            if (action->text().section(u'\t', 0, 0) == paste) {
                disconnect(action, &QAction::triggered, this, nullptr);
                connect(action, &QAction::triggered, this,
                        [this] { AtQtBoundary([this] { PasteFirstLine(QClipboard::Clipboard); }); });
            }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        event->accept();
    });
}

// A text dragged from elsewhere is dropped up to its first line break; QLineEdit places it
// and moves or copies it as for any drop. A move would delete at the source what was not
// dropped here: a text cut to its first line is dropped as a copy, and not at all where the
// source allows no copy. The field says so while the text is over it, since an X11 source
// goes by what it was told last before the drop.
void FieldEdit::dragEnterEvent(QDragEnterEvent* event)
{
    AtQtBoundary([&] {
        QLineEdit::dragEnterEvent(event);
        AcceptAsTheDropWillBe(*event);
    });
}

void FieldEdit::dragMoveEvent(QDragMoveEvent* event)
{
    AtQtBoundary([&] {
        QLineEdit::dragMoveEvent(event);
        AcceptAsTheDropWillBe(*event);
    });
}

void FieldEdit::AcceptAsTheDropWillBe(QDragMoveEvent& event)
{
    const QString text = event.mimeData()->text();
    if (!event.isAccepted() || FirstLine(text).size() == text.size())
        return;
    if (event.possibleActions() & Qt::CopyAction)
        event.setDropAction(Qt::CopyAction);
    else
        event.ignore();
}

void FieldEdit::dropEvent(QDropEvent* event)
{
    AtQtBoundary([&] {
        const QString text = event->mimeData()->text();
        const QString line = FirstLine(text);
        if (this->text().size() + line.size() > kLongestFieldText) {
            // Told once the drop is over, so that the source is not kept waiting for its answer.
            event->ignore();
            QMetaObject::invokeMethod(
                this, [line] { ReportError(std::make_exception_ptr(EPasteTooLong(line))); }, Qt::QueuedConnection);
            return;
        }
        if (line.size() == text.size()) {
            QLineEdit::dropEvent(event);
            return;
        }
        if (!(event->possibleActions() & Qt::CopyAction)) {
            event->ignore();
            return;
        }
        QMimeData cut;
        cut.setText(line);
        QDropEvent drop(event->position(), Qt::CopyAction, &cut, event->buttons(), event->modifiers(), event->type());
        QLineEdit::dropEvent(&drop);
        event->setDropAction(drop.dropAction());
        event->setAccepted(drop.isAccepted());
    });
}

void FieldEdit::paintEvent(QPaintEvent* event)
{
    AtQtBoundary([&] {
        QLineEdit::paintEvent(event);
        // QLineEdit draws no caret when read-only; the result fields show one while focused.
        if (isReadOnly() && hasFocus()) {
            QPainter painter(this);
            const QRect caret = cursorRect();
            painter.fillRect(QRect(caret.center().x(), caret.top(), 1, caret.height()),
                             palette().color(QPalette::Text));
        }
    });
}

} // namespace pairfield
