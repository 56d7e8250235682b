#include "window_fixture.h"

#include "platform/regional_settings.h"
#include "ui/field_edit.h"
#include "ui/focus_frame_button.h"
#include "ui/tform1.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

namespace pairfield {

namespace {

QAccessibleInterface* Accessible(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// The controls a user meets in the window, in the order of the widget tree.
QList<QWidget*> ShownControls(QWidget* parent, const QWidget* window)
{
    QList<QWidget*> shown;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && child->isVisibleTo(window))
            shown << child << ShownControls(child, window);
    return shown;
}

// The label that names a field: the one in the same row of the same parent, to its left.
QLabel* LabelOf(QWidget* field)
{
    for (QLabel* label : field->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!label->isHidden() && label->geometry().right() < field->geometry().left() &&
            field->geometry().contains(QPoint(field->x(), label->geometry().center().y())))
            return label;
    return nullptr;
}

} // namespace

class Form1AccessibilityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form_;

    FieldEdit* Edit(const char* name) { return form_->findChild<FieldEdit*>(name); }

    QList<FieldEdit*> ShownFields()
    {
        QList<FieldEdit*> fields;
        for (QWidget* control : ShownControls(form_.get(), form_.get()))
            if (auto* field = qobject_cast<FieldEdit*>(control))
                fields << field;
        return fields;
    }

private slots:
    void init()
    {
        SetDecimalSeparator(",");
        QVERIFY(ShowNewWindow(form_));
    }

    void cleanup()
    {
        form_.reset();
        QCOMPARE(WindowFixture::TakeUnexpectedModalBox(), QString());
        WindowFixture::TakeReportedErrors();
    }

    // The window is a frame named by its caption; the button by what it does.
    void windowAndButtonAsTheyAreSeen()
    {
        QAccessibleInterface* window = Accessible(form_.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), form_->windowTitle());
        QAccessibleInterface* button = Accessible(form_->Button1);
        QCOMPARE(button->role(), QAccessible::PushButton);
        QCOMPARE(button->text(QAccessible::Name), form_->Button1->text());
    }

    // Each field is labelled by its own label, and by nothing else, not even its group box;
    // the label says which field it labels.
    void eachFieldLabelledByItsOwnLabel()
    {
        for (FieldEdit* field : ShownFields()) {
            QLabel* label = LabelOf(field);
            const auto labelledBy = Accessible(field)->relations(QAccessible::Label);
            QCOMPARE(labelledBy.size(), 1);
            QVERIFY2(labelledBy[0].first->object() == label, qPrintable(field->objectName()));
            const auto labels = Accessible(label)->relations(QAccessible::Labelled);
            QCOMPARE(labels.size(), 1);
            QVERIFY2(labels[0].first->object() == field, qPrintable(field->objectName()));
        }
    }

    // Each field is read out with the name of the label beside it: the quantity in full words
    // with its unit, where the caption abbreviates or uses symbols; the captions on the screen
    // stay as they are. The results are read-only, the inputs editable.
    void fieldsAndLabelsShareANameInFullWords()
    {
        const QList<FieldEdit*> fields = ShownFields();
        QCOMPARE(fields.size(), 8);
        QStringList names;
        for (FieldEdit* field : fields) {
            QLabel* label = LabelOf(field);
            QVERIFY2(label != nullptr, qPrintable(field->objectName()));
            QAccessibleInterface* accessible = Accessible(field);
            const QString name = accessible->text(QAccessible::Name);
            QCOMPARE(accessible->role(), QAccessible::EditableText);
            QCOMPARE(Accessible(label)->role(), QAccessible::StaticText);
            QCOMPARE(Accessible(label)->text(QAccessible::Name), name);
            QVERIFY(label->text() != name);
            // No symbol, letter of a formula or abbreviation: Cyrillic words, digits, commas.
            QVERIFY2(QRegularExpression("^[А-Яа-яЁё0-9, ]+$").match(name).hasMatch(), qPrintable(name));
            const QString caption = label->text();
            if (caption.endsWith("В/мм"))
                QVERIFY2(name.endsWith("вольт на миллиметр"), qPrintable(name));
            else if (caption.endsWith("мм"))
                QVERIFY2(name.endsWith("миллиметров"), qPrintable(name));
            else if (caption.endsWith(", В"))
                QVERIFY2(name.endsWith("вольт"), qPrintable(name));
            const QAccessible::State state = accessible->state();
            QVERIFY(!state.invisible);
            QCOMPARE(bool(state.readOnly), field->isReadOnly());
            QCOMPARE(bool(state.editable), !field->isReadOnly());
            names << name;
        }
        names.removeDuplicates();
        QCOMPARE(names.size(), fields.size());
        // The group boxes are groupings named in words too.
        for (QGroupBox* group : form_->findChildren<QGroupBox*>()) {
            if (group->isHidden())
                continue;
            QAccessibleInterface* accessible = Accessible(group);
            QCOMPARE(accessible->role(), QAccessible::Grouping);
            const QString name = accessible->text(QAccessible::Name);
            QVERIFY2(QRegularExpression("^[А-Яа-яЁё ]+$").match(name).hasMatch(), qPrintable(name));
        }
    }

    // A result field's text, caret and selection reach the screen reader as they stand.
    void resultFieldsGiveTheirTextToScreenReaders()
    {
        FieldEdit* result = Edit("Edit12");
        result->setText("80,5872942261445");
        QAccessibleInterface* accessible = Accessible(result);
        QCOMPARE(accessible->text(QAccessible::Value), QString("80,5872942261445"));
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text != nullptr);
        QVERIFY(accessible->editableTextInterface() == nullptr);
        QCOMPARE(text->characterCount(), 16);
        QCOMPARE(text->text(0, 2), QString("80"));
        text->setSelection(0, 3, 7);
        QCOMPARE(result->selectedText(), QString("5872"));
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(QPair(start, end), QPair(3, 7));
        QCOMPARE(text->selectionCount(), 1);
        text->removeSelection(0);
        QCOMPARE(text->selectionCount(), 0);
        text->setCursorPosition(5);
        QCOMPARE(result->cursorPosition(), 5);
        QCOMPARE(text->cursorPosition(), 5);
        // Each character's box lies where the field shows that character.
        for (int i = 0; i < 16; ++i)
            QCOMPARE(text->offsetAtPoint(text->characterRect(i).center() - QPoint(1, 0)), i);
        QCOMPARE(result->text(), QString("80,5872942261445"));
    }

    // An input field takes text from assistive tools as from the keyboard; a result field refuses.
    void inputFieldsTakeTextFromAssistiveTools()
    {
        FieldEdit* input = Edit("Edit4");
        input->setText("100");
        QAccessibleInterface* accessible = Accessible(input);
        QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
        QVERIFY(editable != nullptr);
        editable->insertText(3, "0");
        QCOMPARE(input->text(), QString("1000"));
        editable->replaceText(0, 1, "2");
        QCOMPARE(input->text(), QString("2000"));
        editable->deleteText(1, 3);
        QCOMPARE(input->text(), QString("20"));
        QCOMPARE(accessible->textInterface()->text(0, 2), QString("20"));
        accessible->setText(QAccessible::Value, "7,5");
        QCOMPARE(input->text(), QString("7,5"));

        FieldEdit* result = Edit("Edit12");
        result->setText("80,5872942261445");
        Accessible(result)->setText(QAccessible::Value, "1");
        QCOMPARE(result->text(), QString("80,5872942261445"));
    }

    // Walking the tree from the window meets every shown control once, in the window's order,
    // and none of the hidden ones.
    void accessibilityTreeHoldsTheShownControlsOnly()
    {
        QStringList met;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                QVERIFY(child != nullptr);
                QCOMPARE(node->indexOfChild(child), i);
                QCOMPARE(child->parent(), node);
                met << child->object()->objectName();
                walk(child);
            }
        };
        walk(Accessible(form_.get()));
        QStringList shown;
        for (QWidget* control : ShownControls(form_.get(), form_.get()))
            shown << control->objectName();
        QCOMPARE(met, shown);
        for (const char* hidden : {"GroupBox3", "Edit9", "Edit11", "Label15", "Edit15"})
            QVERIFY(!met.contains(hidden));
    }
};

} // namespace pairfield

WINDOW_TEST_MAIN(QApplication, pairfield::Form1AccessibilityTest)
#include "form1_accessibility_test.moc"
