#include "ui/field_edit.h"

#include "platform/regional_settings.h"
#include "ui/error_boundary.h"

#include <QKeyEvent>
#include <QPainter>

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent)
{
    // Qt keeps a selection drawn, in its inactive colours, while the window is inactive.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Inactive, QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Inactive, QPalette::Text));
    setPalette(colours);
}

void FieldEdit::keyPressEvent(QKeyEvent* event)
{
    AtQtBoundary([&] {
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

void FieldEdit::paintEvent(QPaintEvent* event)
{
    AtQtBoundary([&] {
        QLineEdit::paintEvent(event);
        // QLineEdit draws no caret when read-only; the result fields show one while focused.
        if (isReadOnly() && hasFocus()) {
            QPainter painter(this);
            const QRect caret = cursorRect();
            painter.fillRect(QRect(caret.center().x(), caret.top(), 1, caret.height()), palette().color(QPalette::Text));
        }
    });
}
