#pragma once

#include "app/bounded_text_view.h"

#include <QDialog>
#include <QString>

#include <optional>

class QWidget;

namespace pairfield {

// The box in which the application shows an error: the critical icon, the text as plain
// text (BoundedTextView), one OK button, a caption and a close button; modal for the whole
// application, and never left minimised. However long the text, the box stays within the
// screen's available area: long lines wrap and a text taller than the screen is cut with an
// ellipsis, the OK button always in view. Ctrl+C or Ctrl+Insert copies the whole text,
// exactly as the box holds it, to the clipboard. Assistive tools are told of it as of a
// message box: an alert, its whole text read even where it is shown cut.
class ErrorMessageBox : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text CONSTANT)

public:
    // Centred on the owner's window, or without an owner on the screen of the pointer; quoted
    // says where the text quotes what the user typed, if it does.
    ErrorMessageBox(const QString& caption, const QString& text, std::optional<QuotedSpan> quoted, QWidget* owner);

    QString Text() const { return text_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString text_;
};

} // namespace pairfield
