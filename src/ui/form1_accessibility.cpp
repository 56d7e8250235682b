#include "ui/form1_accessibility.h"

#include "ui/field_edit.h"
#include "ui/tform1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

namespace pairfield {

namespace {

// A spoken name, for a field and the label beside it, or for a group box alone.
struct SpokenName {
    const char* label;
    const char* control;
    const char* name;
};

constexpr SpokenName kSpokenNames[] = {
    {nullptr, "GroupBox1", "Размеры симметричного кабеля"},
    {"Label1", "Edit1", "Диаметр жилы, миллиметров"},
    {"Label2", "Edit2", "Расстояние между центрами жил, миллиметров"},
    {"Label3", "Edit3", "Внутренний радиус оболочки, миллиметров"},
    {"Label4", "Edit4", "Приложенное напряжение, вольт"},
    {"Label5", "Edit5", "Относительная диэлектрическая проницаемость среды"},
    {nullptr, "GroupBox4", "Результаты вычислений"},
    {"Label17", "Edit17", "Координата икс точки 1, миллиметров"},
    {"Label11", "Edit10", "Координата игрек точки 1, миллиметров"},
    {"Label13", "Edit12", "Напряжённость поля в точке 1, вольт на миллиметр"},
};

// Qt reports a plain top-level widget as a client area, which AT-SPI calls a filler, and lists
// hidden child widgets beside the shown ones. The window reports itself as a frame, and the
// window and its group boxes list only the children that are shown.
class ShownChildrenAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return int(ShownChildren().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = ShownChildren();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(ShownChildren().indexOf(child->object())) : -1;
    }

private:
    QList<QWidget*> ShownChildren() const
    {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !child->isHidden())
                shown.append(child);
        }
        return shown;
    }
};

// Qt's own description of a line edit reads read-only anew each time, yet reports every field
// as editable all the same, offers the editing interface of a read-only field too, and lets an
// assistive tool set a read-only field's value. The fields report what they are at each
// moment: the input fields editable text, the result fields read-only text that the user can
// read, select and copy, with a caret to move.
class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(FieldEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Field()->isReadOnly();
        state.editable = !Field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? Field()->text() : QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind != QAccessible::Value)
            QAccessibleWidget::setText(kind, text);
        else if (!Field()->isReadOnly())
            Field()->setText(text);
    }

    // Labelled by its own label alone: Qt would name the group box around a field as its label
    // too, where a screen reader takes the first label it is given.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related = QAccessibleWidget::relations(match);
        related.removeIf([](const QPair<QAccessibleInterface*, QAccessible::Relation>& relation) {
            return relation.second == QAccessible::Label && !qobject_cast<QLabel*>(relation.first->object());
        });
        return related;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return Field()->isReadOnly() ? nullptr : static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text, on the field's one selection.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Field()->hasSelectedText()) {
            *startOffset = Field()->selectionStart();
            *endOffset = *startOffset + Field()->selectionLength();
        }
    }
    int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            Field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            Field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Field()->cursorPosition(); }
    void setCursorPosition(int position) override { Field()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return Field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Field()->text().size()); }
    // Measured from the caret, which stands where the field has scrolled its text to.
    QRect characterRect(int offset) const override
    {
        const QString text = Field()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(Field()->font());
        const QRect caret = Field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int left = caret.center().x() + metrics.horizontalAdvance(text.left(offset)) -
                         metrics.horizontalAdvance(text.left(Field()->cursorPosition()));
        return {Field()->mapToGlobal(QPoint(left, caret.top())),
                QSize(metrics.horizontalAdvance(text.at(offset)), caret.height())};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int /*endIndex*/) override { Field()->setCursorPosition(startIndex); }
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Editing, offered by the input fields only.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (Field()->isReadOnly())
            return;
        Field()->setText(Field()->text().replace(startOffset, endOffset - startOffset, text));
        Field()->setCursorPosition(startOffset + int(text.size()));
    }

private:
    FieldEdit* Field() const { return static_cast<FieldEdit*>(widget()); }
};

QAccessibleInterface* WindowAccessible(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    if (className == QLatin1String(TForm1::staticMetaObject.className()))
        return new ShownChildrenAccessible(widget, QAccessible::Window);
    if (className == QLatin1String("QGroupBox") && qobject_cast<TForm1*>(widget->window()))
        return new ShownChildrenAccessible(widget, QAccessible::Grouping);
    if (className == QLatin1String(FieldEdit::staticMetaObject.className()))
        return new FieldAccessible(static_cast<FieldEdit*>(widget));
    return nullptr;
}

} // namespace

void InstallWindowAccessibility()
{
    static const bool installed = (QAccessible::installFactory(WindowAccessible), true);
    (void)installed;
}

void NameControlsForScreenReaders(TForm1& form)
{
    for (const SpokenName& spoken : kSpokenNames) {
        const QString name = QString::fromUtf8(spoken.name);
        form.findChild<QWidget*>(spoken.control)->setAccessibleName(name);
        if (spoken.label) {
            auto* label = form.findChild<QLabel*>(spoken.label);
            label->setAccessibleName(name);
            // What labels the field, for the labelled-by relation; no caption has an
            // accelerator character, so this makes no shortcut.
            label->setBuddy(form.findChild<QWidget*>(spoken.control));
        }
    }
}

} // namespace pairfield
