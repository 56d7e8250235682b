/*
 * Describes the error box and its text view to Qt's accessibility layer through a factory
 * function. Qt hands the factory a class name and an object, and it answers with an interface for
 * the two classes it knows, or null for others.
 */
#include "app/error_box_accessibility.h"

#include "app/bounded_text_view.h"
#include "app/error_message_box.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace pairfield {

namespace {

// Qt describes a dialog as a dialog; the box is an alert, as QMessageBox is.
class ErrorBoxAccessible : public QAccessibleWidget {
public:
    explicit ErrorBoxAccessible(ErrorMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? static_cast<ErrorMessageBox*>(widget())->Text()
                                          : QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* ErrorBoxAccessibleFor(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    // Qt asks with the object's own class name first and then with those of its base classes, so a
    // match here is what makes the cast to ErrorMessageBox valid.
    if (className == QLatin1String(ErrorMessageBox::staticMetaObject.className()))
        return new ErrorBoxAccessible(static_cast<ErrorMessageBox*>(widget));
    // A plain widget would be a filler.
    if (className == QLatin1String(BoundedTextView::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    return nullptr;
}

} // namespace

void InstallErrorBoxAccessibility()
{
    // A function-local static is initialised once, so repeated calls install the factory a single
    // time.
    static const bool installed = (QAccessible::installFactory(ErrorBoxAccessibleFor), true);
    (void)installed;
}

} // namespace pairfield
