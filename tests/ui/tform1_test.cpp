#include "window_fixture.h"

#include "platform/regional_settings.h"
#include "ui/field_edit.h"
#include "ui/field_group_box.h"
#include "ui/tform1.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace pairfield {

namespace {

// The controls, in pixels at 96 per inch; labels size themselves, so only their corner counts.
struct Control {
    const char* name;
    const char* parent;
    QRect geometry;
    const char* caption;
    bool visible;
    bool readOnly;
};

const Control kControls[] = {
    {"GroupBox1", "Form1", {8, 8, 305, 89}, "Размеры Симметричного Кабеля, мм", true, false},
    {"Label1", "GroupBox1", {8, 24, 0, 0}, "Диаметр жилы 2r", true, false},
    {"Edit1", "GroupBox1", {176, 16, 121, 21}, "", true, false},
    {"Label2", "GroupBox1", {8, 48, 0, 0}, "Расстояние между жилами 2d", true, false},
    {"Edit2", "GroupBox1", {176, 40, 121, 21}, "", true, false},
    {"Label3", "GroupBox1", {8, 72, 0, 0}, "Внутренний радиус оболочки R", true, false},
    {"Edit3", "GroupBox1", {176, 64, 121, 21}, "", true, false},
    {"Label4", "Form1", {16, 112, 0, 0}, "Приложенное напряжение U, В", true, false},
    {"Edit4", "Form1", {184, 104, 121, 21}, "", true, false},
    {"Label5", "Form1", {16, 136, 0, 0}, "Отн. диэл. прониц. среды", true, false},
    {"Edit5", "Form1", {184, 128, 121, 21}, "", true, false},
    {"GroupBox3", "Form1", {8, 158, 305, 65}, "Координаты точки, мм", false, false},
    {"Label9", "GroupBox3", {8, 24, 0, 0}, "X", false, false},
    {"Edit9", "GroupBox3", {176, 16, 121, 21}, "", false, false},
    {"Label10", "GroupBox3", {8, 48, 0, 0}, "Y", false, false},
    {"Edit11", "GroupBox3", {176, 40, 121, 21}, "", false, false},
    {"GroupBox4", "Form1", {320, 8, 353, 97}, "Результаты вычислений", true, false},
    {"Label17", "GroupBox4", {8, 24, 0, 0}, "Координата X точки 1,   мм", true, false},
    {"Edit17", "GroupBox4", {224, 16, 121, 21}, "", true, true},
    {"Label11", "GroupBox4", {8, 48, 0, 0}, "Координата Y точки 1,   мм", true, false},
    {"Edit10", "GroupBox4", {224, 40, 121, 21}, "", true, true},
    {"Label13", "GroupBox4", {8, 72, 0, 0}, "Напряженность в точке 1,   В/мм", true, false},
    {"Edit12", "GroupBox4", {224, 64, 121, 21}, "", true, true},
    {"Label15", "GroupBox4", {8, 96, 0, 0}, "Напряжён. в заданной точке,   В/мм", false, false},
    {"Edit15", "GroupBox4", {224, 88, 121, 21}, "", false, true},
    {"Button1", "Form1", {320, 110, 353, 41}, "Пересчитать", true, false},
};

const char* const kTabCycle[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit17", "Edit10", "Edit12", "Button1"};
const char* const kVisibleFields[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit17", "Edit10", "Edit12"};

QString CaptionOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    if (auto* button = qobject_cast<QPushButton*>(control))
        return button->text();
    return qobject_cast<QLineEdit*>(control)->text();
}

} // namespace

class TForm1Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form_;

    QWidget* Control(const char* name) { return form_->findChild<QWidget*>(name); }
    FieldEdit* Edit(const char* name) { return form_->findChild<FieldEdit*>(name); }

    void Type(const QStringList& inputs)
    {
        const char* names[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
        for (int i = 0; i < 5; ++i) {
            Edit(names[i])->clear();
            QTest::keyClicks(Edit(names[i]), inputs[i]);
        }
    }

    QStringList Results() { return {Edit("Edit12")->text(), Edit("Edit17")->text(), Edit("Edit10")->text()}; }

    // Pastes the clipboard into the field by the keyboard or the context menu.
    void Paste(FieldEdit* field, const QString& way)
    {
        if (way == "Ctrl+V") {
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else if (way == "Shift+Insert") {
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(field, &event);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            for (QAction* action : menu->actions())
                if (action->text().section('\t', 0, 0) == QCoreApplication::translate("QLineEdit", "&Paste"))
                    action->trigger();
            menu->close();
        }
    }

private slots:
    void init()
    {
        SetDecimalSeparator(",");
        form_ = std::make_unique<TForm1>();
        form_->setObjectName("Form1");
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    void cleanup()
    {
        form_.reset();
        QCOMPARE(WindowFixture::TakeUnexpectedModalBox(), QString());
        WindowFixture::TakeReportedErrors();
    }

    void windowSettings()
    {
        QCOMPARE(Form1, form_.get());
        QCOMPARE(form_->windowTitle(), QString::fromUtf8("Расчёт напряженности поля в СК V1.0 "));
        QCOMPARE(form_->windowTitle().size(), 36);
        QCOMPARE(form_->size(), QSize(675, 158));
        QCOMPARE(form_->minimumSize(), form_->maximumSize());
        QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form_->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(form_->font().pixelSize(), 11);
        QCOMPARE(Control("Button1")->font().pixelSize(), 16);
        QVERIFY(Control("Button1")->font().bold());
        // Centred on the primary screen when first shown.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect outer = form_->frameGeometry();
        // Centred, or at 0 where the screen is smaller than the window.
        QCOMPARE(outer.topLeft(), QPoint(std::max(0, (screen.width() - outer.width()) / 2),
                                         std::max(0, (screen.height() - outer.height()) / 2)));
        // First focus in Edit1; every field empty.
        QCOMPARE(QApplication::focusWidget(), Control("Edit1"));
        for (const char* name : kVisibleFields)
            QVERIFY(Edit(name)->text().isEmpty());
    }

    void controlTable_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kControls)); ++i)
            QTest::newRow(kControls[i].name) << i;
    }

    void controlTable()
    {
        QFETCH(int, row);
        const pairfield::Control& expected = kControls[row];
        QWidget* control = Control(expected.name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->parentWidget()->objectName(), QString(expected.parent));
        QCOMPARE(control->pos(), expected.geometry.topLeft());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(control->size(), control->sizeHint()); // sized to its caption
            QCOMPARE(label->textFormat(), Qt::PlainText);
        } else {
            QCOMPARE(control->size(), expected.geometry.size());
        }
        QCOMPARE(CaptionOf(control), QString::fromUtf8(expected.caption));
        QCOMPARE(control->isVisibleTo(form_.get()), expected.visible);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            QCOMPARE(edit->isReadOnly(), expected.readOnly);
    }

    // With the font actually in use, no visible label reaches into the field beside it.
    void labelsClearTheirFields()
    {
        for (int i = 0; i + 1 < int(std::size(kControls)); ++i) {
            auto* label = qobject_cast<QLabel*>(Control(kControls[i].name));
            if (label == nullptr || !kControls[i].visible)
                continue;
            QWidget* field = Control(kControls[i + 1].name);
            QVERIFY2(label->geometry().right() < field->geometry().left(), kControls[i].name);
        }
    }

    // What a screen reader is told of each control, read through Qt's accessibility interface:
    // every quantity in full words with its unit, the button its action, the results read-only.
    void accessibleNamesAndStates_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("readOnly");
        const int edit = QAccessible::EditableText;
        QTest::newRow("Form1") << "Form1" << int(QAccessible::Window) << "Расчёт напряженности поля в СК V1.0 "
                               << false;
        QTest::newRow("GroupBox1") << "GroupBox1" << int(QAccessible::Grouping) << "Размеры симметричного кабеля"
                                   << false;
        QTest::newRow("Edit1") << "Edit1" << edit << "Диаметр жилы, миллиметров" << false;
        QTest::newRow("Edit2") << "Edit2" << edit << "Расстояние между центрами жил, миллиметров" << false;
        QTest::newRow("Edit3") << "Edit3" << edit << "Внутренний радиус оболочки, миллиметров" << false;
        QTest::newRow("Edit4") << "Edit4" << edit << "Приложенное напряжение, вольт" << false;
        QTest::newRow("Edit5") << "Edit5" << edit << "Относительная диэлектрическая проницаемость среды" << false;
        QTest::newRow("Label5") << "Label5" << int(QAccessible::StaticText)
                                << "Относительная диэлектрическая проницаемость среды" << false;
        QTest::newRow("GroupBox4") << "GroupBox4" << int(QAccessible::Grouping) << "Результаты вычислений" << false;
        QTest::newRow("Edit17") << "Edit17" << edit << "Координата икс точки 1, миллиметров" << true;
        QTest::newRow("Edit10") << "Edit10" << edit << "Координата игрек точки 1, миллиметров" << true;
        QTest::newRow("Edit12") << "Edit12" << edit << "Напряжённость поля в точке 1, вольт на миллиметр" << true;
        QTest::newRow("Label13") << "Label13" << int(QAccessible::StaticText)
                                 << "Напряжённость поля в точке 1, вольт на миллиметр" << false;
        QTest::newRow("Button1") << "Button1" << int(QAccessible::PushButton) << "Пересчитать" << false;
    }

    void accessibleNamesAndStates()
    {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(bool, readOnly);
        QWidget* widget = control == "Form1" ? form_.get() : Control(control.toUtf8());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible != nullptr);
        QCOMPARE(int(accessible->role()), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        const QAccessible::State state = accessible->state();
        QVERIFY(!state.invisible);
        if (role == QAccessible::EditableText) {
            QCOMPARE(bool(state.readOnly), readOnly);
            QCOMPARE(bool(state.editable), !readOnly);
        }
        // The captions on the screen stay as they are.
        if (auto* label = qobject_cast<QLabel*>(widget))
            QVERIFY(label->text() != name);
    }

    // A result field's text, caret and selection reach the screen reader as they stand.
    void resultFieldsGiveTheirTextToScreenReaders()
    {
        FieldEdit* result = Edit("Edit12");
        result->setText("80,5872942261445");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(result);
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
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(input);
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
        QAccessible::queryAccessibleInterface(result)->setText(QAccessible::Value, "1");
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
        walk(QAccessible::queryAccessibleInterface(form_.get()));
        QStringList shown;
        for (const pairfield::Control& control : kControls)
            if (control.visible)
                shown << control.name;
        QCOMPARE(met, shown);
    }

    void tabCycle()
    {
        for (int lap = 0; lap < 2; ++lap)
            for (const char* name : kTabCycle) {
                QCOMPARE(QApplication::focusWidget()->objectName(), QString(name));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
        QCOMPARE(QApplication::focusWidget(), Control("Edit1"));
        for (int i = int(std::size(kTabCycle)) - 1; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString(kTabCycle[i]));
        }
        for (const auto modifier : {Qt::ControlModifier, Qt::AltModifier}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString("Edit1"));
        }
    }

    void tabSelectsAllAndTypingReplacesIt()
    {
        Edit("Edit2")->setText("123");
        QTest::keyClick(Control("Edit1"), Qt::Key_Tab);
        QCOMPARE(Edit("Edit2")->selectedText(), QString("123"));
        QTest::keyClicks(Control("Edit2"), "7");
        QCOMPARE(Edit("Edit2")->text(), QString("7"));
        // Entered by the mouse, a field gets the caret and no selection.
        Edit("Edit3")->setText("456");
        QTest::mouseClick(Control("Edit3"), Qt::LeftButton, {}, QPoint(5, 10));
        QCOMPARE(QApplication::focusWidget(), Control("Edit3"));
        QVERIFY(!Edit("Edit3")->hasSelectedText());
    }

    void enterClicksButton1_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("clicks");
        QStringList places(std::begin(kVisibleFields), std::end(kVisibleFields));
        places << "Button1";
        for (const QString& place : places) {
            const QByteArray name = place.toUtf8();
            QTest::newRow(name + " Return") << place << int(Qt::Key_Return) << 0 << 1;
            QTest::newRow(name + " keypad Enter") << place << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
            QTest::newRow(name + " Shift+Return") << place << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 0;
            QTest::newRow(name + " Ctrl+Return") << place << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
            QTest::newRow(name + " Alt+Enter")
                << place << int(Qt::Key_Enter) << int(Qt::AltModifier | Qt::KeypadModifier) << 0;
            QTest::newRow(name + " Escape") << place << int(Qt::Key_Escape) << 0 << 0;
        }
    }

    void enterClicksButton1()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, clicks);
        QWidget* control = Control(focus.toUtf8());
        control->setFocus(Qt::TabFocusReason);
        QSignalSpy clicked(static_cast<QPushButton*>(Control("Button1")), &QPushButton::clicked);
        const QString before = control->property("text").toString();
        QTest::keyPress(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTest::keyRelease(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // A held key repeats: every key-down clicks again.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), true);
        QApplication::sendEvent(control, &repeat);
        QCOMPARE(clicked.count(), 2 * clicks);
        QCOMPARE(QApplication::focusWidget(), control);
        QCOMPARE(control->property("text").toString(), before);
        QVERIFY(form_->isVisible());
        QCOMPARE(WindowFixture::TakeReportedErrors().size(), 2 * clicks); // the fields are empty
    }

    void spaceAndMouseClickButton1()
    {
        auto* button = static_cast<QPushButton*>(Control("Button1"));
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyPress(button, Qt::Key_Space);
        QCOMPARE(clicked.count(), 1); // not before the key is released
        QTest::keyRelease(button, Qt::Key_Space);
        QCOMPARE(clicked.count(), 2);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(clicked.count(), 3);
    }

    void resultFieldsRefuseChangesButCopy()
    {
        FieldEdit* result = Edit("Edit12");
        result->setText("80,5872942261445");
        result->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText("pasted");
        QTest::keyClicks(result, "12");
        QTest::keyClick(result, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(result, Qt::Key_Delete);
        QTest::keyClick(result, Qt::Key_Backspace);
        QTest::keyClick(result, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(result->text(), QString("80,5872942261445"));
        QCOMPARE(QApplication::clipboard()->text(), QString("pasted"));
        QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("80,5872942261445"));
        QVERIFY(result->focusPolicy() & Qt::TabFocus);

        // The standard context menu offers copying and select-all only.
        result->setSelection(0, 2);
        std::unique_ptr<QMenu> menu(result->createStandardContextMenu());
        QStringList enabled;
        for (QAction* action : menu->actions())
            if (action->isEnabled() && !action->isSeparator())
                enabled << action->text().section('\t', 0, 0).remove('&');
        QCOMPARE(enabled, (QStringList{"Copy", "Select All"}));
    }

    // Qt draws no caret in a read-only field; ours do, while they have the focus.
    void resultFieldsShowTheCaretWhileFocused()
    {
        FieldEdit* result = Edit("Edit12");
        auto caretColumns = [&] {
            const QImage picture = result->grab().toImage();
            const QRgb text = result->palette().color(QPalette::Text).rgb();
            int columns = 0;
            for (int x = 0; x < picture.width(); ++x) {
                int run = 0;
                for (int y = 0; y < picture.height() && run < 8; ++y)
                    run = picture.pixel(x, y) == text ? run + 1 : 0;
                columns += run >= 8;
            }
            return columns;
        };
        QCOMPARE(caretColumns(), 0);
        result->setFocus(Qt::TabFocusReason);
        QCOMPARE(caretColumns(), 1);
    }

    // Each group box's caption stands in the frame's top edge, the line through its middle and
    // broken behind it, above the first row of fields: the same geometry at every scale (run
    // again with QT_SCALE_FACTOR=1.25), checked on the pixels drawn.
    void groupBoxCaptionInTheFrame_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("firstField");
        QTest::newRow("GroupBox1") << "GroupBox1"
                                   << "Edit1";
        QTest::newRow("GroupBox4") << "GroupBox4"
                                   << "Edit17";
    }

    void groupBoxCaptionInTheFrame()
    {
        QFETCH(QString, group);
        QFETCH(QString, firstField);
        auto* box = qobject_cast<FieldGroupBox*>(Control(group.toUtf8()));
        QVERIFY(box != nullptr);
        const QRect caption = box->CaptionRect();
        QCOMPARE(box->FrameRect(), QRect(0, 6, box->width(), box->height() - 6));
        QCOMPARE(caption.topLeft(), QPoint(8, 0));
        QCOMPARE(caption.height(), 13);
        QVERIFY(caption.width() > box->fontMetrics().horizontalAdvance(box->title()));
        QVERIFY(Control(firstField.toUtf8())->geometry().top() > caption.bottom());

        const QImage picture = form_->grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        const QRgb background = picture.pixel(int((box->x() + 3) * ratio), int((box->y() + 2) * ratio));
        // The rows in which anything is drawn in a column of the box, in its own pixels.
        auto drawnRows = [&](int x, int fromY, int toY) {
            QList<int> rows;
            for (int y = int(fromY * ratio); y < int(toY * ratio); ++y)
                if (picture.pixel(int((box->x() + x) * ratio), int(box->y() * ratio) + y) != background)
                    rows << y;
            return rows;
        };
        // Left of the caption the frame's top line is at 6 and 7 (dark, then light), and nothing
        // else crosses the column down to the bottom line.
        const QList<int> left = drawnRows(4, 0, box->height() - 3);
        QVERIFY2(!left.isEmpty() && left.first() >= int(6 * ratio) && left.last() < qCeil(8 * ratio),
                 qPrintable(QString("rows %1 to %2").arg(left.value(0)).arg(left.value(left.size() - 1))));
        // Behind the caption, where its text has not begun, the line is broken.
        QVERIFY(drawnRows(caption.left() + 1, 0, caption.bottom() + 1).isEmpty());
        // Right of the caption the line goes on.
        QCOMPARE(drawnRows(caption.right() + 3, 0, 12), left);
        // The caption's letters stand around the line.
        QList<int> ink;
        for (int x = caption.left(); x <= caption.right(); ++x)
            ink << drawnRows(x, 0, caption.bottom() + 1);
        std::sort(ink.begin(), ink.end());
        QVERIFY(!ink.isEmpty());
        QVERIFY(ink.first() < int(6 * ratio) && ink.last() > int(7 * ratio));
        QVERIFY(qAbs((ink.first() + ink.last()) / 2.0 - 6.5 * ratio) <= 2 * ratio);
    }

    // A paste or a drop keeps the text up to its first line break, every other character as
    // it came: a cell copied from a spreadsheet ends in a line break.
    void pasteAndDropKeepTheFirstLine_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        for (const char* way : {"Ctrl+V", "Shift+Insert", "context menu", "drop"}) {
            const QByteArray name(way);
            QTest::newRow(name + ", LF") << way << "1,2\n"
                                         << "1,2";
            QTest::newRow(name + ", CR LF") << way << "1,2\r\n3,4\r\n"
                                            << "1,2";
            QTest::newRow(name + ", CR") << way << "1,2\r3"
                                         << "1,2";
            QTest::newRow(name + ", LF first") << way << "\n1,2"
                                               << "";
            QTest::newRow(name + ", blanks, tab and markup kept") << way << " 1,2\t<b>&amp; "
                                                                  << " 1,2\t<b>&amp; ";
        }
    }

    void pasteAndDropKeepTheFirstLine()
    {
        QFETCH(QString, way);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        FieldEdit* field = Edit("Edit1");
        QApplication::clipboard()->setText(text);
        if (way != "drop") {
            Paste(field, way);
        } else {
            QMimeData dragged;
            dragged.setText(text);
            const QPoint at = field->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
            QApplication::sendEvent(field, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
            QApplication::sendEvent(field, &drop);
            QVERIFY(drop.isAccepted());
        }
        QCOMPARE(field->text(), kept);
    }

    // A drop that moves text deletes it at the source: text cut to its first line is dropped
    // as a copy, so that the source keeps the lines not dropped, and not at all where the
    // source allows no copy. The field says so while the text is dragged over it, which is
    // what an X11 source goes by, and again when it is dropped.
    void dropOfSeveralLinesIsACopy_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("actions");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("kept");
        const int moveOrCopy = Qt::MoveAction | Qt::CopyAction;
        QTest::newRow("one line, moved") << "1,2" << moveOrCopy << true << int(Qt::MoveAction) << "1,2";
        QTest::newRow("two lines, copied") << "1,2\n3,4" << moveOrCopy << true << int(Qt::CopyAction) << "1,2";
        QTest::newRow("two lines, CR LF, copied") << "1,2\r\n3,4" << moveOrCopy << true << int(Qt::CopyAction) << "1,2";
        QTest::newRow("two lines, move only, refused") << "1,2\n3,4" << int(Qt::MoveAction) << false << -1 << "";
    }

    void dropOfSeveralLinesIsACopy()
    {
        QFETCH(QString, text);
        QFETCH(int, actions);
        QFETCH(bool, accepted);
        QFETCH(int, action);
        QFETCH(QString, kept);
        FieldEdit* field = Edit("Edit1");
        QMimeData dragged;
        dragged.setText(text);
        const QPoint at = field->rect().center();
        // Shift asks for a move.
        QDragEnterEvent enter(at, Qt::DropActions(actions), &dragged, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(field, &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        QDragMoveEvent move(at, Qt::DropActions(actions), &dragged, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(field, &move);
        QCOMPARE(move.isAccepted(), accepted);
        if (accepted) {
            QCOMPARE(enter.dropAction(), Qt::DropAction(action));
            QCOMPARE(move.dropAction(), Qt::DropAction(action));
        }
        QDropEvent drop(at, Qt::DropActions(actions), &dragged, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(drop.proposedAction(), Qt::MoveAction);
        QApplication::sendEvent(field, &drop);
        QCOMPARE(drop.isAccepted(), accepted);
        if (accepted)
            QCOMPARE(drop.dropAction(), Qt::DropAction(action));
        QCOMPARE(field->text(), kept);
    }

    // A paste is a step of its own in the undo history, as in any line edit: the typing
    // before it and after it are undone apart from it, and a selection it replaced comes back.
    void pasteIsAnUndoStepOfItsOwn_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selected"); // characters selected back from the end
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("undoSteps"); // the text, then after each Ctrl+Z
        for (const char* way : {"Ctrl+V", "Shift+Insert", "context menu"}) {
            const QByteArray name(way);
            QTest::newRow(name + ", typed, pasted") << way << "12" << 0 << "" << QStringList{"123", "12", ""};
            QTest::newRow(name + ", pasted, typed") << way << "" << 0 << "45" << QStringList{"345", "3", ""};
            QTest::newRow(name + ", typed, pasted over a selection, typed")
                << way << "12" << 1 << "4" << QStringList{"134", "13", "12", ""};
        }
    }

    void pasteIsAnUndoStepOfItsOwn()
    {
        QFETCH(QString, way);
        QFETCH(QString, before);
        QFETCH(int, selected);
        QFETCH(QString, after);
        QFETCH(QStringList, undoSteps);
        FieldEdit* field = Edit("Edit1");
        QApplication::clipboard()->setText("3\n4");
        QTest::keyClicks(field, before);
        for (int i = 0; i < selected; ++i)
            QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
        Paste(field, way);
        QTest::keyClicks(field, after);
        QStringList texts{field->text()};
        for (qsizetype i = 1; i < undoSteps.size(); ++i) {
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
            texts << field->text();
        }
        QCOMPARE(texts, undoSteps);
    }

    // No limit of the field's own: the command sees the whole text and quotes it.
    void longPasteIsKeptWhole()
    {
        const QString text = "1" + QString(99998, u' ') + "x";
        QApplication::clipboard()->setText(text);
        QTest::keyClick(Control("Edit1"), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(Edit("Edit1")->text() == text); // QCOMPARE would print it
        for (const char* name : {"Edit2", "Edit3", "Edit4", "Edit5"})
            QTest::keyClicks(Control(name), "3");
        QTest::keyClick(Control("Edit1"), Qt::Key_Return);
        const QStringList errors = WindowFixture::TakeReportedErrors();
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors[0] == "'" + text + "' is not a valid floating point value");
    }

    void keypadDecimalKeyTypesTheSeparator_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("key");
        QTest::newRow("comma, keypad sends a point") << "," << int(Qt::Key_Period);
        QTest::newRow("point, keypad sends a comma") << "." << int(Qt::Key_Comma);
    }

    void keypadDecimalKeyTypesTheSeparator()
    {
        QFETCH(QString, separator);
        QFETCH(int, key);
        SetDecimalSeparator(separator.toStdString());
        QTest::keyClicks(Control("Edit1"), "1");
        QTest::keyClick(Control("Edit1"), Qt::Key(key), Qt::KeypadModifier);
        QTest::keyClicks(Control("Edit1"), "5");
        QCOMPARE(Edit("Edit1")->text(), "1" + separator + "5");
        // The main keyboard's keys stay what they are.
        QTest::keyClick(Control("Edit1"), Qt::Key(key));
        QCOMPARE(Edit("Edit1")->text().size(), 4);
    }

    void workedExampleTypedIntoTheWindow_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::newRow("comma") << ",";
        QTest::newRow("point") << ".";
    }

    void workedExampleTypedIntoTheWindow()
    {
        QFETCH(QString, separator);
        SetDecimalSeparator(separator.toStdString());
        auto local = [&](QString text) { return text.replace(",", separator); };
        Type({local("1,2"), "3", "5", "100", local("2,3")});
        QTest::keyClick(Control("Edit5"), Qt::Key_Return);
        QCOMPARE(Results(), (QStringList{local("80,5872942261445"), local("-0,9"), "0"}));

        // A failing input reports its error and leaves the results as they were.
        Type({local("1,2"), "3", "5", "abc", local("2,3")});
        QTest::keyClick(Control("Edit5"), Qt::Key_Return);
        QCOMPARE(WindowFixture::TakeReportedErrors(), QStringList{"'abc' is not a valid floating point value"});
        QCOMPARE(Results(), (QStringList{local("80,5872942261445"), local("-0,9"), "0"}));
        QCOMPARE(Edit("Edit4")->text(), QString("abc"));
    }

    // Laid out in device-independent pixels, the window keeps its proportions when Qt scales
    // it; run again with QT_SCALE_FACTOR=1.25.
    void scalingKeepsTheProportions()
    {
        const qreal ratio = form_->devicePixelRatioF();
        QCOMPARE(form_->size(), QSize(675, 158));
        const QImage picture = form_->grab().toImage();
        QCOMPARE(picture.size(), QSize(qRound(675 * ratio), qRound(158 * ratio)));
        const QRect button = Control("Button1")->geometry();
        QCOMPARE(QRectF(button.topLeft() * ratio, button.size() * ratio).toRect(),
                 QRect(qRound(320 * ratio), qRound(110 * ratio), qRound(353 * ratio), qRound(41 * ratio)));
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
};

} // namespace pairfield

WINDOW_TEST_MAIN(QApplication, pairfield::TForm1Test)
#include "tform1_test.moc"
