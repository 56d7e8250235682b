/*
 * Drives a real TForm1 window with simulated keys, clicks and pastes, and checks its layout, focus
 * order, results and error reports. Each test row gets a window of its own from init, which
 * cleanup destroys. The decimal separator, style, palette and style sheet belong to the whole
 * process and outlive that window, so init sets the separator afresh and the tests that change the
 * others put them back. Errors the window reports land in WindowFixture's list; a test that cares
 * about them takes them before it ends, as cleanup empties the list.
 */
#include "window_fixture.h"

#include "platform/regional_settings.h"
#include "ui/field_edit.h"
#include "ui/paste_too_long.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <memory>

namespace pairfield {

namespace {

// The stops of the Tab key in order, starting at the field that has the focus when the window
// appears. Edit17 comes before Edit10: the order follows the window, not the numbers in the names.
const char* const kTabCycle[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit17", "Edit10", "Edit12", "Button1"};
const char* const kVisibleFields[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit17", "Edit10", "Edit12"};

// The window's own geometry of a control, within the client area.
QRect InWindow(const QWidget* control, const QWidget* window)
{
    // geometry() would be relative to the parent, which for some controls is a group box. mapTo
    // brings them all into the window's coordinates; it needs window to be an ancestor of control.
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

} // namespace

// QtTest finds the private slots by name: init and cleanup run around every row, and a slot ending
// in _data supplies the rows of the slot it is named after, which reads them with QFETCH.
class TForm1Test : public QObject {
    Q_OBJECT

private:
    // Filled by init and emptied by cleanup, so a pointer to a control is good for one row only.
    std::unique_ptr<TForm1> form_;

    // The search goes down into the group boxes too. The result is null when no child has the
    // name.
    QWidget* Control(const char* name) { return form_->findChild<QWidget*>(name); }
    // Null also when the name belongs to a control of another type.
    FieldEdit* Edit(const char* name) { return form_->findChild<FieldEdit*>(name); }

    // Sends the texts as key presses, so they pass through the fields' key handling, unlike
    // SetInputTexts, which calls setText. inputs must hold at least five texts, for Edit1 to Edit5
    // in that order.
    void Type(const QStringList& inputs)
    {
        const char* names[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
        for (int i = 0; i < 5; ++i) {
            Edit(names[i])->clear();
            QTest::keyClicks(Edit(names[i]), inputs[i]);
        }
    }

private slots:
    void init()
    {
        // An earlier row may have left the point as separator, so the comma is set again before
        // the window is made.
        SetDecimalSeparator(",");
        QVERIFY(ShowNewWindow(form_));
    }

    // The window goes first, so a modal box recorded up to its destruction still counts against
    // this row. Taking the box's text also clears it, so it cannot fail the next row. Errors left
    // over are dropped without failing anything: a test that must have none has to check for that
    // itself.
    void cleanup()
    {
        form_.reset();
        QCOMPARE(WindowFixture::TakeUnexpectedModalBox(), QString());
        WindowFixture::TakeReportedErrors();
    }

    void windowSettings()
    {
        // ShowNewWindow does not assign the global Form1, so this holds only if the window
        // registers itself.
        QCOMPARE(Form1, form_.get());
        QCOMPARE(form_->windowTitle(), QString::fromUtf8("Расчёт напряженности поля в СК V1.0 "));
        // The length pins the space at the end of the title, which is easily lost in an edit.
        QCOMPARE(form_->windowTitle().size(), 36);
        QCOMPARE(form_->size(), QSize(675, 158));
        // Equal limits mean that the user cannot resize the window.
        QCOMPARE(form_->minimumSize(), form_->maximumSize());
        QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form_->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(form_->font().pixelSize(), 11);
        QCOMPARE(Control("Button1")->font().pixelSize(), 16);
        QVERIFY(Control("Button1")->font().bold());
        // Centred on the primary screen when first shown.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The frame counts: it is the outer rectangle that is centred, not the client area. The
        // halves are whole numbers, so a frame 675 wide on a screen 800 wide would start at 125 /
        // 2 = 62.
        const QRect outer = form_->frameGeometry();
        // Centred, or at 0 where the screen is smaller than the window.
        QCOMPARE(outer.topLeft(), QPoint(std::max(0, (screen.width() - outer.width()) / 2),
                                         std::max(0, (screen.height() - outer.height()) / 2)));
        // First focus in Edit1; every field empty.
        QCOMPARE(QApplication::focusWidget(), Control("Edit1"));
        for (const char* name : kVisibleFields)
            QVERIFY(Edit(name)->text().isEmpty());
    }

    // Each caption stands just left of the field it names, in the field's row, shown whole as
    // plain text; the fields of one column line up, each 121 × 21; the inputs are on the left,
    // the read-only results in their group on the right.
    void eachCaptionBesideItsField_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("field");
        // Empty for a field that stands directly in the window instead of in a group box.
        QTest::addColumn<QString>("group");
        // True for the read-only fields; it also picks the column and the half of the window where
        // the field is expected.
        QTest::addColumn<bool>("result");
        QTest::newRow("Edit1") << "Диаметр жилы 2r"
                               << "Edit1"
                               << "Размеры Симметричного Кабеля, мм" << false;
        QTest::newRow("Edit2") << "Расстояние между жилами 2d"
                               << "Edit2"
                               << "Размеры Симметричного Кабеля, мм" << false;
        QTest::newRow("Edit3") << "Внутренний радиус оболочки R"
                               << "Edit3"
                               << "Размеры Симметричного Кабеля, мм" << false;
        QTest::newRow("Edit4") << "Приложенное напряжение U, В"
                               << "Edit4" << QString() << false;
        QTest::newRow("Edit5") << "Отн. диэл. прониц. среды"
                               << "Edit5" << QString() << false;
        QTest::newRow("Edit17") << "Координата X точки 1,   мм"
                                << "Edit17"
                                << "Результаты вычислений" << true;
        QTest::newRow("Edit10") << "Координата Y точки 1,   мм"
                                << "Edit10"
                                << "Результаты вычислений" << true;
        QTest::newRow("Edit12") << "Напряженность в точке 1,   В/мм"
                                << "Edit12"
                                << "Результаты вычислений" << true;
    }

    void eachCaptionBesideItsField()
    {
        QFETCH(QString, caption);
        QFETCH(QString, field);
        QFETCH(QString, group);
        QFETCH(bool, result);
        QLabel* label = nullptr;
        // The label is found by what it shows, not by its object name, so a caption that differs
        // by a single space leaves label null and fails the row.
        for (QLabel* candidate : form_->findChildren<QLabel*>())
            if (candidate->text() == caption)
                label = candidate;
        QVERIFY(label != nullptr);
        FieldEdit* edit = Edit(field.toUtf8());
        QVERIFY(label->isVisibleTo(form_.get()) && edit->isVisibleTo(form_.get()));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->size(), label->sizeHint()); // sized to its caption
        QCOMPARE(label->parentWidget(), edit->parentWidget());
        // The cast gives null when the parent is not a group box; the title then counts as empty,
        // as the rows for Edit4 and Edit5 expect.
        auto* box = qobject_cast<QGroupBox*>(edit->parentWidget());
        QCOMPARE(box ? box->title() : QString(), group);
        const QRect labelRect = InWindow(label, form_.get());
        const QRect fieldRect = InWindow(edit, form_.get());
        QVERIFY2(labelRect.right() < fieldRect.left(), qPrintable(caption));
        QVERIFY(fieldRect.left() - labelRect.right() < 100);
        // The label has the height of its text, not of the field, so the row is judged by the
        // label's centre and not by equal tops.
        QVERIFY(labelRect.center().y() > fieldRect.top() && labelRect.center().y() < fieldRect.bottom());
        QCOMPARE(edit->size(), QSize(121, 21));
        QCOMPARE(edit->isReadOnly(), result);
        // The inputs line up in one column left of the middle, the results in one on the right.
        const QRect column = InWindow(Edit(result ? "Edit17" : "Edit1"), form_.get());
        QCOMPARE(fieldRect.left(), column.left());
        // One comparison for both sides: with a width of 675 the middle is 337, and an input must
        // end left of it while a result must not.
        QCOMPARE(fieldRect.right() < form_->width() / 2, !result);
    }

    // Every shown control lies whole within its parent and the client area, and no two of
    // them overlap; Button1 stands below the results and is as wide as their group.
    void noTwoControlsOverlap()
    {
        QList<QWidget*> shown;
        // The search is recursive, so the contents of the group boxes are included. Hidden
        // controls are left out, as they may lie under shown ones.
        for (QWidget* control : form_->findChildren<QWidget*>())
            if (!control->isWindow() && control->isVisibleTo(form_.get()))
                shown << control;
        // Eight fields, their eight captions, two group boxes and Button1. A control added to the
        // window has to be counted here.
        QCOMPARE(shown.size(), 19);
        for (QWidget* control : shown) {
            QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), qPrintable(control->objectName()));
            QVERIFY2(form_->rect().contains(InWindow(control, form_.get())), qPrintable(control->objectName()));
            // Only siblings are compared: geometry() is relative to the parent, and a group box
            // covers its own children anyway.
            for (QWidget* other : shown)
                if (other != control && other->parentWidget() == control->parentWidget())
                    QVERIFY2(!control->geometry().intersects(other->geometry()),
                             qPrintable(control->objectName() + " overlaps " + other->objectName()));
        }
        const QRect results = Control("GroupBox4")->geometry();
        const QRect button = Control("Button1")->geometry();
        QVERIFY(button.top() > results.bottom());
        QCOMPARE(QPair(button.left(), button.width()), QPair(results.left(), results.width()));
        QCOMPARE(qobject_cast<QPushButton*>(Control("Button1"))->text(), QString("Пересчитать"));
    }

    // The controls that name a chosen point and the field there are never shown (so Tab never
    // reaches them: tabCycle).
    void hiddenControlsStayHidden()
    {
        // The null check comes first, so a control that is missing fails the test instead of
        // crashing it. The controls must exist though they are never seen. isVisibleTo is also
        // false for a control whose group box is hidden.
        for (const char* name : {"GroupBox3", "Label9", "Edit9", "Label10", "Edit11", "Label15", "Edit15"})
            QVERIFY2(Control(name) != nullptr && !Control(name)->isVisibleTo(form_.get()), name);
        QCOMPARE(qobject_cast<QGroupBox*>(Control("GroupBox3"))->title(), QString("Координаты точки, мм"));
        QCOMPARE(qobject_cast<QLabel*>(Control("Label15"))->text(), QString("Напряжён. в заданной точке,   В/мм"));
        QVERIFY(Edit("Edit15")->isReadOnly());
    }

    void tabCycle()
    {
        // The second lap shows that Tab goes from Button1 back to Edit1 and that the order stays
        // the same. Nine stops twice over are 18 key clicks, which end at Edit1 again.
        for (int lap = 0; lap < 2; ++lap)
            for (const char* name : kTabCycle) {
                QCOMPARE(QApplication::focusWidget()->objectName(), QString(name));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
        QCOMPARE(QApplication::focusWidget(), Control("Edit1"));
        // Starts from Edit1, so the first step back must reach Button1, the last entry, and the
        // last step Edit1. The size is cast to int because an unsigned i would never fall below 0
        // and the loop would not end.
        for (int i = int(std::size(kTabCycle)) - 1; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString(kTabCycle[i]));
        }
        // The walk back ended in Edit1, and neither Ctrl+Tab nor Alt+Tab may move the focus from
        // there.
        for (const auto modifier : {Qt::ControlModifier, Qt::AltModifier}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString("Edit1"));
        }
    }

    void enterClicksButton1_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Clicks expected for one key-down, 0 or 1; the test sends two key-downs.
        QTest::addColumn<int>("clicks");
        QStringList places(std::begin(kVisibleFields), std::end(kVisibleFields));
        places << "Button1";
        // Six keys at each of nine places make 54 rows.
        for (const QString& place : places) {
            const QByteArray name = place.toUtf8();
            QTest::newRow(name + " Return") << place << int(Qt::Key_Return) << 0 << 1;
            // The keypad's Enter carries KeypadModifier by itself, so it has to click although its
            // modifiers are not empty. Shift, Ctrl and Alt must each prevent the click.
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
        // Read as a property because fields and Button1 both have a "text" while sharing no base
        // class that declares it. It shows later that the key typed nothing.
        const QString before = control->property("text").toString();
        QTest::keyPress(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTest::keyRelease(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // A held key repeats: every key-down clicks again.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), true);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QApplication::sendEvent(control, &repeat);
        // One click for the first key-down and one for the repeat. The release in between adds
        // none, so a clicking key gives 2 and any other 0.
        QCOMPARE(clicked.count(), 2 * clicks);
        QCOMPARE(QApplication::focusWidget(), control);
        QCOMPARE(control->property("text").toString(), before);
        // Escape in particular must not close the window.
        QVERIFY(form_->isVisible());
        // Each click on the empty fields reports one error, so the errors match the clicks: the
        // command really ran.
        QCOMPARE(WindowFixture::TakeReportedErrors().size(), 2 * clicks); // the fields are empty
    }

    void spaceAndMouseClickButton1()
    {
        auto* button = static_cast<QPushButton*>(Control("Button1"));
        QSignalSpy clicked(button, &QPushButton::clicked);
        // The fields are empty, so the clicks here report errors; cleanup throws them away.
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

    // Button1 shows that it has the keyboard focus, in every style Qt offers and under a style
    // sheet, though it is drawn as the default button either way.
    void button1ShowsItsFocus_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("styleSheet");
        // The rows depend on the styles installed where the test runs.
        for (const QString& style : QStyleFactory::keys())
            QTest::newRow(qPrintable(style)) << style << QString();
        // With a style sheet set, Qt draws through its own style sheet style, so the focus frame
        // takes another path than in the rows above.
        QTest::newRow("style sheet") << QStyleFactory::keys().first() << "QPushButton { color: #202020; }";
    }

    void button1ShowsItsFocus()
    {
        QFETCH(QString, style);
        QFETCH(QString, styleSheet);
        // Kept by name, since setStyle deletes the style it replaces and a pointer would dangle.
        const QString before = QApplication::style()->name();
        QApplication::setStyle(style);
        qApp->setStyleSheet(styleSheet);
        QWidget* button = Control("Button1");
        // The focus arrives by keyboard and not by setFocus, because some styles draw a focus
        // frame only after the keyboard was used to move it.
        QTest::keyClick(Control("Edit1"), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), button);
        const QImage focused = button->grab().toImage();
        QTest::keyClick(button, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Control("Edit1"));
        const QImage unfocused = button->grab().toImage();
        // Put back before the pixels are judged: a failed QVERIFY2 returns at once and would leave
        // the style to later rows.
        qApp->setStyleSheet(QString());
        QApplication::setStyle(before);
        // Counts the pixels that differ between the two pictures. The perimeter is 2 * (width +
        // height), so a quarter of it is (width + height) / 2: for a button of 353 × 41 that is
        // 197 pixels.
        int differing = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                differing += focused.pixel(x, y) != unfocused.pixel(x, y);
        // A frame around the caption: at least a quarter of the button's inner edge.
        QVERIFY2(differing >= (button->width() + button->height()) / 2, qPrintable(QString::number(differing)));
    }

    // A style sheet or a dark palette recolours the window but leaves every font and every
    // place as they are: in a window made afterwards, as at start-up, and in one that was
    // already shown.
    void styleSheetsAndPalettesKeepFontsAndLayout_data()
    {
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark fields") << "QLineEdit { background-color:#1e1e1e; color:#f0f0f0; }" << false;
        // Asks for other fonts by sheet, both for every widget and for two classes by name; the
        // window has to keep its own.
        QTest::newRow("fonts asked for") << "* { font-size: 20px; } QGroupBox, QLabel { font: bold 14px; }" << false;
        QTest::newRow("dark palette") << QString() << true;
        QTest::newRow("dark palette and sheet") << "QGroupBox { color: #f0f0f0; }" << true;
    }

    void styleSheetsAndPalettesKeepFontsAndLayout()
    {
        QFETCH(QString, styleSheet);
        QFETCH(bool, dark);
        // Each control's font and geometry, within the client area.
        auto layoutOf = [](const QWidget& window) {
            // One line for each shown control, so comparing two lists finds a moved, resized,
            // missing or refonted one. The lists of two windows can be compared because
            // findChildren returns the controls of both in the same order.
            QStringList layout;
            for (const QWidget* control : window.findChildren<QWidget*>()) {
                if (control->isWindow() || !control->isVisibleTo(&window))
                    continue;
                const QRect place = InWindow(control, &window);
                layout << QString("%1 %2,%3 %4x%5 %6")
                              .arg(control->objectName())
                              .arg(place.x())
                              .arg(place.y())
                              .arg(place.width())
                              .arg(place.height())
                              .arg(control->font().toString());
            }
            return layout;
        };
        QApplication::processEvents(); // the labels size themselves once shown
        // The yardstick for both windows, taken before the palette or the sheet changes.
        const QStringList plain = layoutOf(*form_);
        const QPalette palette = QApplication::palette();
        if (dark) {
            // The two colours are those of buttons and of the window background; the text colours
            // are then set one by one.
            QPalette night(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
            night.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
            night.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
            night.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
            QApplication::setPalette(night);
        }
        // Set while form_ is on screen and before later is made, which gives the two cases to
        // compare.
        qApp->setStyleSheet(styleSheet);
        TForm1 later;
        later.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        QApplication::processEvents();
        const QStringList afterwards = layoutOf(later);
        const QStringList shown = layoutOf(*form_);
        // Read now, while the row's palette is still in force.
        const QColor fieldText = later.Edit1->palette().color(QPalette::Text);
        // The palette and the sheet are put back before the comparisons, since a failed one leaves
        // the function.
        qApp->setStyleSheet(QString());
        QApplication::setPalette(palette);
        QCOMPARE(afterwards, plain);
        QCOMPARE(shown, plain);
        if (dark)
            QCOMPARE(fieldText, QColor(0xf0, 0xf0, 0xf0)); // recoloured all the same
        // later is destroyed when this function returns, so the global is pointed back at the
        // window that remains.
        Form1 = form_.get();
    }

    // The command sees a field's whole text, however long, and quotes it.
    void wholeFieldTextReachesTheCommand()
    {
        // Exactly kLongestFieldText characters: the digit, the spaces and the x. The x makes the
        // number invalid and stands last, so a text cut anywhere on the way would be missing it in
        // the message.
        const QString text = "1" + QString(kLongestFieldText - 2, u' ') + "x";
        QApplication::clipboard()->setText(text);
        QTest::keyClick(Control("Edit1"), Qt::Key_V, Qt::ControlModifier);
        // Valid values elsewhere, so the one error must come from Edit1.
        for (const char* name : {"Edit2", "Edit3", "Edit4", "Edit5"})
            QTest::keyClicks(Control(name), "3");
        QTest::keyClick(Control("Edit1"), Qt::Key_Return);
        const QStringList errors = WindowFixture::TakeReportedErrors();
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors[0] == "'" + text + "' is not a valid floating point value"); // QCOMPARE would print it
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
        // The window is already open, so it has to follow a separator that changes during its
        // life.
        SetDecimalSeparator(separator.toStdString());
        // Takes the text by value because replace changes it in place.
        auto local = [&](QString text) { return text.replace(",", separator); };
        Type({local("1,2"), "3", "5", "100", local("2,3")});
        QTest::keyClick(Control("Edit5"), Qt::Key_Return);
        // Strength, X, Y. The X expected here equals half of Edit1 less Edit2: (1,2 - 3) / 2 =
        // -0,9.
        QCOMPARE(ResultTexts(*form_), (QStringList{local("80,5872942261445"), local("-0,9"), "0"}));

        // A failing input reports its error and leaves the results as they were.
        Type({local("1,2"), "3", "5", "abc", local("2,3")});
        QTest::keyClick(Control("Edit5"), Qt::Key_Return);
        // Exactly one error since the row began, so the first calculation reported none.
        QCOMPARE(WindowFixture::TakeReportedErrors(), QStringList{"'abc' is not a valid floating point value"});
        QCOMPARE(ResultTexts(*form_), (QStringList{local("80,5872942261445"), local("-0,9"), "0"}));
        QCOMPARE(Edit("Edit4")->text(), QString("abc"));
    }

    // A result too long for its field shows its first characters, the sign included, whatever
    // field has the focus; the text itself is the whole result.
    void longResultsShownFromTheirFirstCharacter_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("result");
        // Edit1 and Edit2 almost equal make X about (2.999999999 - 3) / 2 = -5E-10, a long text
        // with a sign in front.
        QTest::newRow("negative X, point") << "." << QStringList{"2.999999999", "3", "5", "100", "2.3"} << "Edit17"
                                           << "-4.99999998002099E-10";
        // The worked example with another voltage. The strength follows the voltage without its
        // sign: 80,587 / 100 * 1,111E-300 is about 8,954E-301.
        QTest::newRow("tiny strength, comma")
            << "," << QStringList{"1,2", "3", "5", "-1,11111111111111E-300", "2,3"} << "Edit12"
            << "8,95414380290525E-301";
    }

    void longResultsShownFromTheirFirstCharacter()
    {
        QFETCH(QString, separator);
        QFETCH(QStringList, inputs);
        QFETCH(QString, field);
        QFETCH(QString, result);
        SetDecimalSeparator(separator.toStdString());
        SetInputTexts(*form_, inputs);
        // Return recalculates at each place, so the result is also written while its own field has
        // the focus.
        for (const char* focus : {"Edit5", "Edit17", "Edit12", "Button1"}) {
            Control(focus)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Control(focus), Qt::Key_Return);
            FieldEdit* edit = Edit(field.toUtf8());
            QCOMPARE(edit->text(), result);
            // Guards the check below, which would prove nothing if the whole text fitted.
            QVERIFY2(edit->fontMetrics().horizontalAdvance(result) > edit->width(), "the result fits its field");
            // The character at the left edge of the text is the first one, once painted: a
            // field scrolls its text as it paints it.
            edit->repaint();
            // Asks which character lies 3 pixels inside the left edge; a text scrolled to its end
            // would give a position above 0.
            QCOMPARE(edit->cursorPositionAt(QPoint(edit->contentsRect().left() + 3, edit->height() / 2)), 0);
        }
        QCOMPARE(WindowFixture::TakeReportedErrors(), QStringList());
    }

    // Laid out in device-independent pixels, the window keeps its proportions when Qt scales
    // it; run again with QT_SCALE_FACTOR=1.25.
    void scalingKeepsTheProportions()
    {
        const qreal ratio = form_->devicePixelRatioF();
        QCOMPARE(form_->size(), QSize(675, 158));
        const QImage picture = form_->grab().toImage();
        // With a ratio of 1.25 the picture is 844 × 198 pixels, from 843.75 and 197.5.
        QCOMPARE(picture.size(), QSize(qRound(675 * ratio), qRound(158 * ratio)));
        const QRect button = Control("Button1")->geometry();
        QCOMPARE(QRectF(button.topLeft() * ratio, button.size() * ratio).toRect(),
                 QRect(qRound(320 * ratio), qRound(110 * ratio), qRound(353 * ratio), qRound(41 * ratio)));
        // Without the variable the ratio is whatever the platform gives, and the checks above hold
        // for that.
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
};

} // namespace pairfield

// Supplies main, whose exit code is the result of qExec. The .moc file has to come after the
// class, as it holds the meta-object code for a Q_OBJECT class defined in a .cpp file.
WINDOW_TEST_MAIN(QApplication, pairfield::TForm1Test)
#include "tform1_test.moc"
