#include "../ui/window_fixture.h"

#include "app/application_title.h"
#include "app/error_box.h"
#include "app/error_text.h"
#include "app/regional_settings_reader.h"
#include "app/tapplication.h"
#include "platform/regional_settings.h"
#include "ui/error_boundary.h"
#include "ui/field_edit.h"
#include "ui/tform1.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

std::optional<std::string> g_localeSeparator;

std::optional<std::string> FakeLocaleSeparator()
{
    return g_localeSeparator;
}

void AnnounceLocaleChange()
{
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
}

// What a box showed, once it was closed with OK.
struct ShownBox {
    QString text, caption;
    int buttons = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
};

} // namespace

class TApplicationTest : public QObject {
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
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            boxes_.append({box->text(), box->windowTitle(), int(box->buttons().size()), box->icon(), box->windowModality()});
            QSignalSpy clicked(form_->Button1, &QPushButton::clicked);
            QTest::keyClick(form_->windowHandle(), Qt::Key_7);
            QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
            QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, form_->Button1->geometry().center());
            QCOMPARE(clicked.count(), 0);
            box->button(QMessageBox::Ok)->click();
        });
    }

    void Type(const QStringList& inputs)
    {
        FieldEdit* fields[] = {Edit("Edit1"), Edit("Edit2"), Edit("Edit3"), Edit("Edit4"), Edit("Edit5")};
        for (int i = 0; i < 5; ++i)
            fields[i]->setText(inputs[i]);
    }

    void Recalculate(const char* from)
    {
        QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
        // After a box the window is active again, with the focus where it was.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QVERIFY(QApplication::focusWidget() != nullptr);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString(from));
    }

    QStringList Results() { return {Edit("Edit12")->text(), Edit("Edit17")->text(), Edit("Edit10")->text()}; }

private slots:
    void initTestCase()
    {
        SetErrorReporter(ShowError); // the application's own box, not the fixture's record
        SetLocaleSeparatorSource(FakeLocaleSeparator);
    }

    void init()
    {
        g_localeSeparator = ",";
        AnnounceLocaleChange();
        boxes_.clear();
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    void cleanup()
    {
        form_.reset();
        QCOMPARE(WindowFixture::TakeUnexpectedModalBox(), QString());
    }

    void title_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("mixed case") << "/opt/Programs/VavevArude.exe" << "Vavevarude";
        QTest::newRow("upper case") << "/media/TOOLS/FIELD.EXE" << "Field";
        QTest::newRow("first kept lower") << "/home/work/fieldCalc.exe" << "fieldcalc";
        QTest::newRow("first dot cuts") << "/home/work/field.calc.old.exe" << "field";
        QTest::newRow("Cyrillic") << "/home/work/ПОЛЕ.EXE" << "Поле";
        QTest::newRow("no extension") << "/home/work/FIELDCALC" << "Fieldcalc";
        QTest::newRow("dots in the directory") << "/home/v1.0/FIELD" << "Field";
        QTest::newRow("no directory") << "PAIRFIELD" << "Pairfield";
    }

    void title()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(path), title);
    }

    void fullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Floating point overflow" << "Floating point overflow.";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("parenthesis") << "(x)" << "(x)";
        QTest::newRow("apostrophe") << "'1,2'" << "'1,2'";
        QTest::newRow("Cyrillic letter") << "Ошибка" << "Ошибка.";
        QTest::newRow("digit") << "code 42" << "code 42.";
        QTest::newRow("slash, code 47") << "a/" << "a/.";
        QTest::newRow("comma") << "a," << "a,";
        QTest::newRow("blank") << "a " << "a ";
        QTest::newRow("tab") << "a\t" << "a\t";
        QTest::newRow("empty") << "" << "";
    }

    void fullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(ErrorBoxText(message.toStdString())), shown);
    }

    void lastChanceText()
    {
        QCOMPARE(LastChanceText("EOutOfResources", "pairfield", 0x1A2B, "No display"),
                 std::string("Exception EOutOfResources in module pairfield at 00001A2B.\r\nNo display.\r\n"));
        // Unlike the running box, this one adds the full stop after any other last character.
        QCOMPARE(LastChanceText("E", "m", 0, "(x)"), std::string("Exception E in module m at 00000000.\r\n(x).\r\n"));
        QCOMPARE(LastChanceText("E", "m", 0, "x."), std::string("Exception E in module m at 00000000.\r\nx.\r\n"));
        QCOMPARE(LastChanceText("E", "m", 0, ""), std::string("Exception E in module m at 00000000.\r\n\r\n"));
    }

    void errorBoxForEmptyFields()
    {
        Edit("Edit12")->setText("kept");
        Edit("Edit3")->setFocus(Qt::TabFocusReason);
        ExpectErrorBox();
        Recalculate("Edit3");
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(boxes_[0].text, QString("'' is not a valid floating point value."));
        QCOMPARE(boxes_[0].caption, QCoreApplication::applicationName());
        QCOMPARE(boxes_[0].caption, ApplicationTitle(ProgramPath()));
        QCOMPARE(boxes_[0].buttons, 1);
        QCOMPARE(boxes_[0].icon, QMessageBox::Critical);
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
        Type({"3", "3", "5", "100", "2,3"});
        ExpectErrorBox();
        Recalculate("Edit1");
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(boxes_[0].text, QString("Floating point division by zero."));
        Edit("Edit2")->setText("4");
        Recalculate("Edit1");
        QCOMPARE(boxes_.size(), 1);
        QVERIFY(!Edit("Edit12")->text().isEmpty());
        Type({"1,2", "3", "5", "100", "2,3"});
        Recalculate("Edit1");
        QCOMPARE(Results(), (QStringList{"80,5872942261445", "-0,9", "0"}));
    }

    void severalFailuresEachShowTheirOwnMessage()
    {
        Edit("Edit5")->setFocus(Qt::TabFocusReason);
        const QList<QPair<QStringList, QString>> runs = {
            {{"1,2", "3", "2", "100", "2,3"}, "Invalid floating point operation."},
            {{"1,2", "3", "5", "1E310", "2,3"}, "Floating point overflow."},
            {{"1,2", "x y", "5", "100", "2,3"}, "'x y' is not a valid floating point value."},
            {{"1,2", "3", "5", "100", "0"}, "Invalid floating point operation."},
        };
        for (const auto& run : runs) {
            Type(run.first);
            ExpectErrorBox();
            Recalculate("Edit5");
        }
        QCOMPARE(boxes_.size(), runs.size());
        for (int i = 0; i < runs.size(); ++i)
            QCOMPARE(boxes_[i].text, runs[i].second);
    }

    // Run again with LC_ALL=ru_RU.UTF-8: the user's locale, even where it is not generated.
    void userLocaleGivesSeparatorAndQtTexts()
    {
        if (QLocale::system().language() != QLocale::Russian)
            QSKIP("needs LC_ALL=ru_RU.UTF-8");
        SetLocaleSeparatorSource(nullptr);
        ReadRegionalSettings();
        QCOMPARE(DecimalSeparator(), std::string(","));
        SetLocaleSeparatorSource(FakeLocaleSeparator);
        // The fields' context menu speaks the user's language.
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QString("&Копировать"));
    }

    void separatorChangeTakesEffectAtTheNextRecalculation()
    {
        Edit("Edit1")->setFocus(Qt::TabFocusReason);
        Type({"1,2", "3", "5", "100", "2,3"});
        Recalculate("Edit1");
        QCOMPARE(Results(), (QStringList{"80,5872942261445", "-0,9", "0"}));

        g_localeSeparator = ".";
        AnnounceLocaleChange();
        QCOMPARE(Edit("Edit12")->text(), QString("80,5872942261445")); // texts are not rewritten
        Type({"1.2", "3", "5", "100", "2.3"});
        Recalculate("Edit1");
        QCOMPARE(Results(), (QStringList{"80.5872942261445", "-0.9", "0"}));

        g_localeSeparator = std::nullopt; // the locale cannot supply one
        AnnounceLocaleChange();
        QCOMPARE(DecimalSeparator(), std::string("."));
    }
};

WINDOW_TEST_MAIN(TApplication, TApplicationTest)
#include "tapplication_test.moc"
