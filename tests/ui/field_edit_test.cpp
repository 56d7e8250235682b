#include "window_fixture.h"

#include "platform/regional_settings.h"
#include "ui/field_edit.h"
#include "ui/paste_too_long.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <memory>

namespace pairfield {

class FieldEditTest : public QObject {
    Q_OBJECT

private:
    // Two input fields and a read-only one, in the order Tab goes through them.
    std::unique_ptr<QWidget> window_;
    FieldEdit* first_ = nullptr;
    FieldEdit* second_ = nullptr;
    FieldEdit* result_ = nullptr;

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
        window_ = std::make_unique<QWidget>();
        window_->resize(141, 90);
        int top = 8;
        for (FieldEdit** field : {&first_, &second_, &result_}) {
            *field = new FieldEdit(window_.get());
            (*field)->setGeometry(10, top, 121, 21);
            top += 26;
        }
        result_->setReadOnly(true);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        first_->setFocus(Qt::OtherFocusReason);
    }

    void cleanup()
    {
        window_.reset();
        QCOMPARE(WindowFixture::TakeUnexpectedModalBox(), QString());
        WindowFixture::TakeReportedErrors();
    }

    void tabSelectsAllAndTypingReplacesIt()
    {
        second_->setText("123");
        QTest::keyClick(first_, Qt::Key_Tab);
        QCOMPARE(second_->selectedText(), QString("123"));
        QTest::keyClicks(second_, "7");
        QCOMPARE(second_->text(), QString("7"));
        // Entered by the mouse, a field gets the caret and no selection.
        first_->setText("456");
        QTest::mouseClick(first_, Qt::LeftButton, {}, QPoint(5, 10));
        QCOMPARE(QApplication::focusWidget(), first_);
        QVERIFY(!first_->hasSelectedText());
    }

    void readOnlyFieldRefusesChangesButCopies()
    {
        result_->setText("80,5872942261445");
        result_->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText("pasted");
        QTest::keyClicks(result_, "12");
        QTest::keyClick(result_, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(result_, Qt::Key_Delete);
        QTest::keyClick(result_, Qt::Key_Backspace);
        QTest::keyClick(result_, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(result_->text(), QString("80,5872942261445"));
        QCOMPARE(QApplication::clipboard()->text(), QString("pasted"));
        QTest::keyClick(result_, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(result_, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("80,5872942261445"));
        QVERIFY(result_->focusPolicy() & Qt::TabFocus);

        // The standard context menu offers copying and select-all only.
        result_->setSelection(0, 2);
        std::unique_ptr<QMenu> menu(result_->createStandardContextMenu());
        QStringList enabled;
        for (QAction* action : menu->actions())
            if (action->isEnabled() && !action->isSeparator())
                enabled << action->text().section('\t', 0, 0).remove('&');
        QCOMPARE(enabled, (QStringList{"Copy", "Select All"}));
    }

    // Qt draws no caret in a read-only field; ours do, while they have the focus.
    void readOnlyFieldShowsTheCaretWhileFocused()
    {
        auto caretColumns = [&] {
            const QImage picture = result_->grab().toImage();
            const QRgb text = result_->palette().color(QPalette::Text).rgb();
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
        result_->setFocus(Qt::TabFocusReason);
        QCOMPARE(caretColumns(), 1);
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
        QApplication::clipboard()->setText(text);
        if (way != "drop") {
            Paste(first_, way);
        } else {
            QMimeData dragged;
            dragged.setText(text);
            const QPoint at = first_->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
            QApplication::sendEvent(first_, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
            QApplication::sendEvent(first_, &drop);
            QVERIFY(drop.isAccepted());
        }
        QCOMPARE(first_->text(), kept);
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
        QMimeData dragged;
        dragged.setText(text);
        const QPoint at = first_->rect().center();
        // Shift asks for a move.
        QDragEnterEvent enter(at, Qt::DropActions(actions), &dragged, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(first_, &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        QDragMoveEvent move(at, Qt::DropActions(actions), &dragged, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(first_, &move);
        QCOMPARE(move.isAccepted(), accepted);
        if (accepted) {
            QCOMPARE(enter.dropAction(), Qt::DropAction(action));
            QCOMPARE(move.dropAction(), Qt::DropAction(action));
        }
        QDropEvent drop(at, Qt::DropActions(actions), &dragged, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(drop.proposedAction(), Qt::MoveAction);
        QApplication::sendEvent(first_, &drop);
        QCOMPARE(drop.isAccepted(), accepted);
        if (accepted)
            QCOMPARE(drop.dropAction(), Qt::DropAction(action));
        QCOMPARE(first_->text(), kept);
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
        QApplication::clipboard()->setText("3\n4");
        QTest::keyClicks(first_, before);
        for (int i = 0; i < selected; ++i)
            QTest::keyClick(first_, Qt::Key_Left, Qt::ShiftModifier);
        Paste(first_, way);
        QTest::keyClicks(first_, after);
        QStringList texts{first_->text()};
        for (qsizetype i = 1; i < undoSteps.size(); ++i) {
            QTest::keyClick(first_, Qt::Key_Z, Qt::ControlModifier);
            texts << first_->text();
        }
        QCOMPARE(texts, undoSteps);
    }

    // No limit of the field's own: a long paste is kept whole.
    void longPasteIsKeptWhole()
    {
        const QString text = "1" + QString(kLongestFieldText - 2, u' ') + "x";
        QApplication::clipboard()->setText(text);
        QTest::keyClick(first_, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(first_->text() == text); // QCOMPARE would print it
        QCOMPARE(WindowFixture::TakeReportedErrors(), QStringList());
    }

    // A paste or drop that would make the text longer than a field holds is refused whole and
    // said so, with its length; the field keeps its text and its undo history. One that just
    // fits is taken.
    void tooLongPasteIsRefusedVisibly_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("length"); // of what is pasted after the two characters typed
        QTest::addColumn<bool>("refused");
        for (const char* way : {"Ctrl+V", "Shift+Insert", "context menu", "drop"}) {
            const QByteArray name(way);
            QTest::newRow(name + ", just fits") << way << int(kLongestFieldText - 2) << false;
            QTest::newRow(name + ", one too many") << way << int(kLongestFieldText - 1) << true;
            // The most significant digits a number's text may have, and a text long enough to
            // make each keystroke slow.
            QTest::newRow(name + ", 4 933 digits") << way << 4933 << false;
            QTest::newRow(name + ", 10 000 characters") << way << 10000 << true;
            QTest::newRow(name + ", 10 MB") << way << 10 * 1024 * 1024 << true;
        }
    }

    void tooLongPasteIsRefusedVisibly()
    {
        QFETCH(QString, way);
        QFETCH(int, length);
        QFETCH(bool, refused);
        QTest::keyClicks(first_, "12");
        const QString pasted(length, u'7');
        QApplication::clipboard()->setText(pasted + "\nnext line");
        if (way != "drop") {
            Paste(first_, way);
        } else {
            QMimeData dragged;
            dragged.setText(pasted);
            const QPoint at = first_->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
            QApplication::sendEvent(first_, &enter);
            QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
            QApplication::sendEvent(first_, &drop);
            QCOMPARE(drop.isAccepted(), !refused);
            QTest::qWait(0); // a refused drop is told once it is over
        }
        const QStringList errors = WindowFixture::TakeReportedErrors();
        if (!refused) {
            QCOMPARE(errors, QStringList());
            QVERIFY(first_->text() == "12" + pasted); // QCOMPARE would print it
            return;
        }
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(QLocale(QLocale::Russian).toString(length) + " знаков не вставлен") &&
                     errors[0].endsWith("Поле не изменилось"),
                 qPrintable(errors[0]));
        QCOMPARE(first_->text(), QString("12"));
        QTest::keyClick(first_, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(first_->text(), QString());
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
        QTest::keyClicks(first_, "1");
        QTest::keyClick(first_, Qt::Key(key), Qt::KeypadModifier);
        QTest::keyClicks(first_, "5");
        QCOMPARE(first_->text(), "1" + separator + "5");
        // The main keyboard's keys stay what they are.
        QTest::keyClick(first_, Qt::Key(key));
        QCOMPARE(first_->text().size(), 4);
        // A read-only field takes neither.
        result_->setFocus(Qt::TabFocusReason);
        QTest::keyClick(result_, Qt::Key(key), Qt::KeypadModifier);
        QCOMPARE(result_->text(), QString());
    }
};

} // namespace pairfield

WINDOW_TEST_MAIN(QApplication, pairfield::FieldEditTest)
#include "field_edit_test.moc"
