/*
 * Drives the real window into failing recalculations and checks the error box that comes up for
 * each. A test arms ExpectErrorBox first and then calls Recalculate, which presses Return. The
 * armed callback runs while the box is up, records what it shows in boxes_ and closes it, so that
 * the test can compare the record afterwards. Each test starts with an empty record and a new
 * window, and ends with a check that no modal box came up unasked.
 */
#include "../ui/window_fixture.h"
#include "error_box_inspection.h"

#include "app/error_box.h"
#include "app/error_message_box.h"
#include "platform/regional_settings.h"
#include "ui/error_boundary.h"
#include "ui/field_edit.h"
#include "ui/focus_frame_button.h"
#include "ui/tform1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace pairfield {

namespace {

// What a box showed, once it was closed with OK.
struct ShownBox {
    QString text, caption;
    int buttons = 0;
    bool criticalIcon = false;
    Qt::WindowModality modality = Qt::NonModal;
};

} // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form_;
    QList<ShownBox> boxes_;

    FieldEdit* Edit(const char* name) { return form_->findChild<FieldEdit*>(name); }

    // Records the next error box and closes it with OK; the window's input while it is up
    // is tried too, and must reach nothing.
    void ExpectErrorBox()
    {
        WindowFixture::ExpectModalBox([this](QWidget* modal) {
            auto* box = qobject_cast<ErrorMessageBox*>(modal);
            QVERIFY(box != nullptr);
            // Copied out as plain values, because the tests compare them after the box has been
            // closed.
            boxes_.append({box->Text(), box->windowTitle(), int(box->findChildren<QAbstractButton*>().size()),
                           HasCriticalIcon(*box), box->windowModality()});
            // Input goes to the window handle, not to a widget: it then takes the path of real
            // input, where Qt holds it back from a window that a modal box blocks. Events sent
            // straight to a widget would get past that check.
            QSignalSpy clicked(form_->Button1, &QPushButton::clicked);
            QTest::keyClick(form_->windowHandle(), Qt::Key_7);
            QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
            QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, form_->Button1->geometry().center());
            QCOMPARE(clicked.count(), 0);
            box->findChild<QPushButton*>()->click();
        });
    }

    void Recalculate(const char* from)
    {
        QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
        // After a box the window is active again, with the focus where it was.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // A failed check returns from this helper only, and the calling test runs on. This one
        // keeps the next line from using a null focus widget.
        QVERIFY(QApplication::focusWidget() != nullptr);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString(from));
    }

private slots:
    void initTestCase()
    {
        SetErrorReporter(ShowError); // the application's own box, not the fixture's record
    }

    void init()
    {
        // The inputs and expected results below are written with a decimal comma, as in "2,3",
        // whatever the locale of the machine.
        SetDecimalSeparator(",");
        boxes_.clear();
        QVERIFY(ShowNewWindow(form_));
    }

    void cleanup()
    {
        form_.reset();
        QCOMPARE(WindowFixture::TakeUnexpectedModalBox(), QString());
    }

    void errorBoxForEmptyFields()
    {
        // Edit12 holds a result. The text put there must survive, which shows that a failed run
        // leaves the old result alone.
        Edit("Edit12")->setText("kept");
        Edit("Edit3")->setFocus(Qt::TabFocusReason);
        ExpectErrorBox();
        Recalculate("Edit3");
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(boxes_[0].text, QString("'' is not a valid floating point value."));
        QCOMPARE(boxes_[0].caption, QCoreApplication::applicationName());
        QCOMPARE(boxes_[0].buttons, 1);
        QVERIFY(boxes_[0].criticalIcon);
        QCOMPARE(boxes_[0].modality, Qt::ApplicationModal);
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QCOMPARE(QApplication::focusWidget(), Edit("Edit3"));
        QCOMPARE(Edit("Edit12")->text(), QString("kept"));
        QCOMPARE(Edit("Edit1")->text(), QString());
        QCOMPARE(Edit("Edit3")->text(), QString()); // the 7 typed while the box was up
    }

    // The floating-point state is clean after every error: the next run gives exact results.
    void touchingConductorsThenNormalResults()
    {
        Edit("Edit1")->setFocus(Qt::TabFocusReason);
        // The equal first two values, 3 and 3, cause the division by zero. Changing the second to
        // 4 is enough for the next run to succeed, so the record stays at one box.
        SetInputTexts(*form_, {"3", "3", "5", "100", "2,3"});
        ExpectErrorBox();
        Recalculate("Edit1");
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(boxes_[0].text, QString("Floating point division by zero."));
        Edit("Edit2")->setText("4");
        Recalculate("Edit1");
        QCOMPARE(boxes_.size(), 1);
        QVERIFY(!Edit("Edit12")->text().isEmpty());
        SetInputTexts(*form_, {"1,2", "3", "5", "100", "2,3"});
        Recalculate("Edit1");
        QCOMPARE(ResultTexts(*form_), (QStringList{"80,5872942261445", "-0,9", "0"}));
    }

    void severalFailuresEachShowTheirOwnMessage()
    {
        Edit("Edit5")->setFocus(Qt::TabFocusReason);
        // Each run pairs the five inputs with the message expected for them. 1E310, for example,
        // lies beyond the largest double, about 1.8E308, and gives the overflow.
        const QList<QPair<QStringList, QString>> runs = {
            {{"1,2", "3", "2", "100", "2,3"}, "Invalid floating point operation."},
            {{"1,2", "3", "5", "1E310", "2,3"}, "Floating point overflow."},
            {{"1,2", "x y", "5", "100", "2,3"}, "'x y' is not a valid floating point value."},
            {{"1,2", "3", "5", "100", "0"}, "Invalid floating point operation."},
        };
        for (const auto& run : runs) {
            SetInputTexts(*form_, run.first);
            ExpectErrorBox();
            Recalculate("Edit5");
        }
        // QCOMPARE leaves the test on a mismatch, so the loop below never reads past the recorded
        // boxes.
        QCOMPARE(boxes_.size(), runs.size());
        for (int i = 0; i < runs.size(); ++i)
            QCOMPARE(boxes_[i].text, runs[i].second);
    }

    // The box holds the field's text exactly, however long it is.
    void boxHoldsTheWholeFieldText()
    {
        // Three characters repeated 262,144 times give 786,432, and the tags among them must come
        // back as typed.
        const QString text = QString("<i>1").repeated(256 * 1024);
        Edit("Edit1")->setText(text);
        Edit("Edit1")->setFocus(Qt::TabFocusReason);
        ExpectErrorBox();
        Recalculate("Edit1");
        QCOMPARE(boxes_.size(), 1);
        QVERIFY(boxes_[0].text == "'" + text + "' is not a valid floating point value."); // not printed
    }
};

} // namespace pairfield

WINDOW_TEST_MAIN(QApplication, pairfield::ErrorBoxTest)
#include "error_box_test.moc"
