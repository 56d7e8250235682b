#include "../ui/window_fixture.h"

#include "app/application_title.h"
#include "app/regional_settings_reader.h"
#include "app/tapplication.h"
#include "platform/regional_settings.h"
#include "ui/field_edit.h"
#include "ui/tform1.h"

#include <QGuiApplication>
#include <QTest>

#include <memory>
#include <optional>

namespace pairfield {

namespace {

std::optional<std::string> g_localeSeparator;

std::optional<std::string> FakeLocaleSeparator()
{
    return g_localeSeparator;
}

// sendEvent delivers at once, so the tests can check the new separator right after this; it does
// not take ownership, hence the event on the stack.
void AnnounceLocaleChange()
{
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
}

} // namespace

// The application object as the program makes it, with the window in it.
class TApplicationTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form_;

    FieldEdit* Edit(const char* name) { return form_->findChild<FieldEdit*>(name); }

    // An error that the run reported fails here, with its text, instead of showing up as odd
    // results in the caller.
    void Recalculate()
    {
        QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
        QCOMPARE(WindowFixture::TakeReportedErrors(), QStringList());
    }

private slots:
    void initTestCase() { SetLocaleSeparatorSource(FakeLocaleSeparator); }

    void init()
    {
        g_localeSeparator = ",";
        AnnounceLocaleChange();
        QVERIFY(ShowNewWindow(form_));
    }

    void cleanup()
    {
        form_.reset();
        QCOMPARE(WindowFixture::TakeUnexpectedModalBox(), QString());
    }

    // The title names the application to the desktop and captions its error boxes.
    void titleFromTheProgramFile()
    {
        QCOMPARE(QCoreApplication::applicationName(), ApplicationTitle(ProgramPath()));
        QCOMPARE(QGuiApplication::desktopFileName(), ApplicationTitle(ProgramPath()));
    }

    // Run again with LC_ALL=ru_RU.UTF-8: the user's locale, even where it is not generated.
    void userLocaleGivesSeparatorAndQtTexts()
    {
        if (QLocale::system().language() != QLocale::Russian)
            QSKIP("needs LC_ALL=ru_RU.UTF-8");
        // A null source means the user's real locale; the fake is put back below for the tests
        // that follow.
        SetLocaleSeparatorSource(nullptr);
        AnnounceLocaleChange();
        QCOMPARE(DecimalSeparator(), std::string(","));
        SetLocaleSeparatorSource(FakeLocaleSeparator);
        // The fields' context menu speaks the user's language.
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QString("&Копировать"));
    }

    void separatorChangeTakesEffectAtTheNextRecalculation()
    {
        Edit("Edit1")->setFocus(Qt::TabFocusReason);
        SetInputTexts(*form_, {"1,2", "3", "5", "100", "2,3"});
        Recalculate();
        QCOMPARE(ResultTexts(*form_), (QStringList{"80,5872942261445", "-0,9", "0"}));

        g_localeSeparator = ".";
        AnnounceLocaleChange();
        QCOMPARE(Edit("Edit12")->text(), QString("80,5872942261445")); // texts are not rewritten
        SetInputTexts(*form_, {"1.2", "3", "5", "100", "2.3"});
        Recalculate();
        QCOMPARE(ResultTexts(*form_), (QStringList{"80.5872942261445", "-0.9", "0"}));

        g_localeSeparator = std::nullopt; // the locale cannot supply one
        AnnounceLocaleChange();
        QCOMPARE(DecimalSeparator(), std::string("."));
    }
};

} // namespace pairfield

// Runs under TApplication, not a plain QApplication, because the title and the answer to
// LocaleChange are its work.
WINDOW_TEST_MAIN(pairfield::TApplication, pairfield::TApplicationTest)
#include "tapplication_test.moc"
