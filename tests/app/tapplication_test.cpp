#include "../ui/window_fixture.h"

#include "app/application_title.h"
#include "app/bounded_text_view.h"
#include "app/error_box.h"
#include "app/error_message_box.h"
#include "app/error_text.h"
#include "app/regional_settings_reader.h"
#include "app/tapplication.h"
#include "app/termination_signals.h"
#include "platform/regional_settings.h"
#include "ui/error_boundary.h"
#include "ui/field_edit.h"
#include "ui/tform1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace pairfield {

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
    bool criticalIcon = false;
    Qt::WindowModality modality = Qt::NonModal;
};

// Whether the signal is pending for the process, from /proc/PID/status.
bool SignalPending(pid_t pid, int signal)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    quint64 pending = 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigPnd:") || line.startsWith("ShdPnd:"))
            pending |= line.mid(7).trimmed().toULongLong(nullptr, 16);
    return pending & (quint64(1) << (signal - 1));
}

bool HasCriticalIcon(const ErrorMessageBox& box)
{
    const auto* icon = box.findChild<QLabel*>("icon");
    const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const QPixmap critical = box.style()
                                 ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box)
                                 .pixmap(QSize(size, size), box.devicePixelRatioF());
    return icon != nullptr && icon->pixmap().toImage() == critical.toImage();
}

// The box's text as the clipboard holds it after the keys were pressed on its focused button.
QString CopiedBy(ErrorMessageBox& box, Qt::Key key)
{
    QGuiApplication::clipboard()->setText("before");
    QTest::keyClick(box.findChild<QPushButton*>(), key, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

// The line the shell prints for a program it starts, from /proc/self/status: the signals
// blocked in it.
QByteArray BlockedSignalsOfAChild()
{
    FILE* child = popen("grep SigBlk /proc/self/status", "r");
    char line[128] = {};
    if (child == nullptr || std::fgets(line, sizeof line, child) == nullptr)
        line[0] = 0;
    if (child)
        pclose(child);
    return QByteArray(line).trimmed();
}

// A child process the test forked: killed and reaped however the test ends, so that a failed
// check leaves nothing running.
class ForkedChild {
public:
    explicit ForkedChild(pid_t pid) : pid_(pid) {}
    ForkedChild(const ForkedChild&) = delete;
    ForkedChild& operator=(const ForkedChild&) = delete;
    ~ForkedChild()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    pid_t Pid() const { return pid_; }

    // Its status once it has ended, within a few seconds; it is then reaped.
    std::optional<int> Wait()
    {
        for (QDeadlineTimer deadline(5000); !deadline.hasExpired(); QTest::qWait(10)) {
            int status = 0;
            const pid_t ended = waitpid(pid_, &status, WNOHANG);
            if (ended < 0)
                return std::nullopt;
            if (ended == pid_) {
                pid_ = 0;
                return status;
            }
        }
        return std::nullopt;
    }

private:
    pid_t pid_;
};

// The test framework's handlers of the termination signals, which replace the application's
// while the tests run, put back however a test ends.
class FrameworkSignalHandlers {
public:
    FrameworkSignalHandlers()
    {
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            sigaction(kSignals[i], nullptr, &saved_[i]);
    }
    FrameworkSignalHandlers(const FrameworkSignalHandlers&) = delete;
    FrameworkSignalHandlers& operator=(const FrameworkSignalHandlers&) = delete;
    ~FrameworkSignalHandlers()
    {
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            sigaction(kSignals[i], &saved_[i], nullptr);
    }

private:
    static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
    struct sigaction saved_[std::size(kSignals)] = {};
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
            auto* box = qobject_cast<ErrorMessageBox*>(modal);
            QVERIFY(box != nullptr);
            boxes_.append({box->Text(), box->windowTitle(), int(box->findChildren<QAbstractButton*>().size()),
                           HasCriticalIcon(*box), box->windowModality()});
            QSignalSpy clicked(form_->Button1, &QPushButton::clicked);
            QTest::keyClick(form_->windowHandle(), Qt::Key_7);
            QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
            QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, form_->Button1->geometry().center());
            QCOMPARE(clicked.count(), 0);
            box->findChild<QPushButton*>()->click();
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
        QTest::newRow("mixed case") << "/opt/Programs/VavevArude.exe"
                                    << "Vavevarude";
        QTest::newRow("upper case") << "/media/TOOLS/FIELD.EXE"
                                    << "Field";
        QTest::newRow("first kept lower") << "/home/work/fieldCalc.exe"
                                          << "fieldcalc";
        QTest::newRow("first dot cuts") << "/home/work/field.calc.old.exe"
                                        << "field";
        QTest::newRow("Cyrillic") << "/home/work/ПОЛЕ.EXE"
                                  << "Поле";
        QTest::newRow("no extension") << "/home/work/FIELDCALC"
                                      << "Fieldcalc";
        QTest::newRow("dots in the directory") << "/home/v1.0/FIELD"
                                               << "Field";
        QTest::newRow("no directory") << "PAIRFIELD"
                                      << "Pairfield";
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
        QTest::newRow("letter") << "Floating point overflow"
                                << "Floating point overflow.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("parenthesis") << "(x)"
                                     << "(x)";
        QTest::newRow("apostrophe") << "'1,2'"
                                    << "'1,2'";
        QTest::newRow("Cyrillic letter") << "Ошибка"
                                         << "Ошибка.";
        QTest::newRow("digit") << "code 42"
                               << "code 42.";
        QTest::newRow("slash, code 47") << "a/"
                                        << "a/.";
        QTest::newRow("comma") << "a,"
                               << "a,";
        QTest::newRow("blank") << "a "
                               << "a ";
        QTest::newRow("tab") << "a\t"
                             << "a\t";
        QTest::newRow("empty") << ""
                               << "";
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

    // Whatever a field holds is quoted as plain text: never rendered, never followed to a
    // file, never allowed to push the box beyond the screen or its button out of view.
    void errorBoxShowsTheFieldTextAsPlainText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        QTest::newRow("tags") << "<b>12</b>" << false;
        QTest::newRow("entities") << "&lt;1&gt; &amp; &#1040; &nbsp;" << false;
        QTest::newRow("nested markup") << QString("<table><tr><td>").repeated(40) + "1" << false;
        QTest::newRow("file reference") << "<img src=\"/etc/hostname\"><a href=\"file:///etc\">x</a>" << false;
        QTest::newRow("long line without a blank") << QString(3000, u'x') << false;
        QTest::newRow("long line of words") << QString("12,5 ").repeated(600) << false;
        QTest::newRow("a megabyte") << QString("<i>1").repeated(256 * 1024) << true;
    }

    void errorBoxShowsTheFieldTextAsPlainText()
    {
        QFETCH(QString, text);
        QFETCH(bool, cut);
        const QString held = "'" + text + "' is not a valid floating point value.";
        Edit("Edit1")->setText(text);
        Edit("Edit1")->setFocus(Qt::TabFocusReason);
        bool inspected = false;
        WindowFixture::ExpectModalBox([&](QWidget* modal) {
            auto* box = qobject_cast<ErrorMessageBox*>(modal);
            QVERIFY(box != nullptr);
            QVERIFY(box->Text() == held); // QCOMPARE would print a megabyte
            // No label is handed the text, so nothing can guess it is rich text.
            for (const QLabel* label : box->findChildren<QLabel*>())
                QVERIFY(label->text().isEmpty());
            const auto* view = box->findChild<BoundedTextView*>();
            QCOMPARE(view->IsCut(), cut);
            QString shown = view->ShownText();
            // Every line shows whole.
            const QStringList lines = shown.split('\n');
            QVERIFY(view->height() >= int(lines.size() * QFontMetricsF(view->font()).lineSpacing()));
            for (QString line : lines) {
                while (line.endsWith(' '))
                    line.chop(1); // a blank where a line wraps takes no room
                QVERIFY(QFontMetricsF(view->font()).horizontalAdvance(line) <= view->width() + 1);
            }
            if (cut) {
                QVERIFY(shown.endsWith(QChar(0x2026)));
                shown.chop(1);
                QVERIFY(held.startsWith(shown.remove('\n')));
            } else {
                QVERIFY(shown.remove('\n') == held); // long lines wrapped, nothing left out
            }
            // Within the screen, the button in view.
            const QRect area = box->screen()->availableGeometry();
            QVERIFY2(area.contains(box->frameGeometry()),
                     qPrintable(QString("%1x%2").arg(box->width()).arg(box->height())));
            QVERIFY(view->geometry().right() < box->width() && view->geometry().bottom() < box->height());
            auto* ok = box->findChild<QPushButton*>();
            QVERIFY(ok->isVisible());
            QVERIFY(box->rect().contains(QRect(ok->mapTo(box, QPoint(0, 0)), ok->size())));
            // Copied whole, as the box holds it.
            QVERIFY(CopiedBy(*box, Qt::Key_C) == held);
            QVERIFY(CopiedBy(*box, Qt::Key_Insert) == held);
            inspected = true;
            ok->click();
        });
        Recalculate("Edit1");
        QVERIFY(inspected);
    }

    // A screen reader is told of an alert, with its caption and its whole text, even where the
    // box shows it cut.
    void errorBoxForScreenReaders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short") << "'<b>12</b>' is not a valid floating point value." << false;
        QTest::newRow("lines") << "Exception E in module m at 00000000.\r\nNo display.\r\n" << false;
        QTest::newRow("cut") << QString("1 ").repeated(100000) << true;
    }

    void errorBoxForScreenReaders()
    {
        QFETCH(QString, text);
        QFETCH(bool, cut);
        ErrorMessageBox box("pairfield", text, nullptr);
        QCOMPARE(box.findChild<BoundedTextView*>()->IsCut(), cut);
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&box);
        QCOMPARE(alert->role(), QAccessible::AlertMessage);
        QCOMPARE(alert->text(QAccessible::Name), QString("pairfield"));
        QVERIFY(alert->text(QAccessible::Value) == text); // QCOMPARE would print it all
        // The text is one of the alert's children, and reads as the box holds it.
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(box.findChild<BoundedTextView*>());
        QVERIFY(alert->indexOfChild(view) >= 0);
        QCOMPARE(view->role(), QAccessible::StaticText);
        QVERIFY(view->text(QAccessible::Name) == text);
    }

    // Where the box cuts a text, a character of two UTF-16 units (emoji among them) is shown
    // whole or not at all, whatever the width and the number of lines.
    void cutTextKeepsCharactersWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("faces") << QString::fromUtf8("😀").repeated(500);
        QTest::newRow("flags") << QString::fromUtf8("🇷🇺").repeated(500);
        QTest::newRow("tag sequences") << QString::fromUtf8("🏴󠁧󠁢󠁳󠁣󠁴󠁿").repeated(200);
    }

    void cutTextKeepsCharactersWhole()
    {
        QFETCH(QString, text);
        QWidget parent;
        for (int width = 1; width <= 60; ++width)
            for (int lines = 1; lines <= 3; ++lines) {
                const BoundedTextView view(text, width, lines, &parent);
                QVERIFY(view.IsCut());
                const QString shown = view.ShownText();
                for (qsizetype i = 0; i < shown.size(); ++i) {
                    const bool whole = shown[i].isHighSurrogate()
                                           ? i + 1 < shown.size() && shown[i + 1].isLowSurrogate()
                                       : shown[i].isLowSurrogate() ? i > 0 && shown[i - 1].isHighSurrogate()
                                                                   : true;
                    QVERIFY2(whole, qPrintable(QString("%1 wide, %2 lines: unit %3").arg(width).arg(lines).arg(i)));
                }
            }
    }

    // The last-chance box is the same box: its text's line breaks break its lines, and the
    // text is copied with them.
    void lastChanceBox()
    {
        const QString text = QString::fromStdString(
            LastChanceText("EOutOfResources", "pairfield", 0x1A2B, "<b>No</b>"));
        ErrorMessageBox box("Application Error", text, nullptr);
        QCOMPARE(box.windowTitle(), QString("Application Error"));
        QCOMPARE(box.parentWidget(), nullptr);
        QCOMPARE(box.windowModality(), Qt::ApplicationModal);
        QVERIFY(HasCriticalIcon(box));
        QCOMPARE(box.findChildren<QAbstractButton*>().size(), 1);
        QCOMPARE(box.findChild<BoundedTextView*>()->ShownText(),
                 QString("Exception EOutOfResources in module pairfield at 00001A2B.\n<b>No</b>."));
        QCOMPARE(CopiedBy(box, Qt::Key_C),
                 QString("Exception EOutOfResources in module pairfield at 00001A2B.\r\n<b>No</b>.\r\n"));
    }

    // The first signal ends the application through the event loop (tests/e2e); a second one
    // while the first waits for a busy main thread ends the process at once, with exit code 0.
    void secondSignalEndsABusyProcess()
    {
        int ready[2];
        QCOMPARE(pipe(ready), 0);
        const pid_t pid = fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            alarm(20);                     // however the test goes, the child does not spin on
            TerminationSignals::Install(); // a pipe of its own, which nothing reads
            const char byte = 0;
            [[maybe_unused]] const ssize_t written = write(ready[1], &byte, 1);
            for (volatile bool busy = true; busy;) {
            }
        }
        ForkedChild child(pid);
        close(ready[1]);
        char byte;
        const ssize_t got = read(ready[0], &byte, 1);
        close(ready[0]);
        QCOMPARE(got, ssize_t(1));
        QCOMPARE(kill(child.Pid(), SIGTERM), 0);
        // Signals of one kind do not queue: the second is sent once the first was taken.
        QTRY_VERIFY(!SignalPending(child.Pid(), SIGTERM));
        QTest::qWait(50);
        int status = 0;
        QCOMPARE(waitpid(child.Pid(), &status, WNOHANG), pid_t(0)); // the first waits for the loop
        QCOMPARE(kill(child.Pid(), SIGTERM), 0);
        const std::optional<int> ended = child.Wait();
        QVERIFY(ended.has_value());
        QVERIFY(WIFEXITED(*ended));
        QCOMPARE(WEXITSTATUS(*ended), 0);
    }

    // A process forked and not (yet) running another program, such as a library's helper,
    // has the application's handlers too: a signal ends it by the signal's default action,
    // and does not reach the application through the pipe it shares with it.
    void forkedChildEndsByTheSignalAlone()
    {
        const FrameworkSignalHandlers framework;
        TerminationSignals::Install();
        const TerminationSignals application;
        const pid_t pid = fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            alarm(20);
            for (volatile bool busy = true; busy;) {
            }
        }
        ForkedChild child(pid);
        QCOMPARE(kill(child.Pid(), SIGTERM), 0);
        const std::optional<int> ended = child.Wait();
        // The application's loop is not told to end.
        QEventLoop loop;
        QTimer::singleShot(200, &loop, [&loop] { loop.exit(1); });
        QCOMPARE(loop.exec(), 1);
        QVERIFY(ended.has_value());
        QVERIFY(WIFSIGNALED(*ended));
        QCOMPARE(WTERMSIG(*ended), SIGTERM);
    }

    void childrenStartWithNoSignalBlocked()
    {
        QCOMPARE(BlockedSignalsOfAChild(), QByteArray("SigBlk:\t0000000000000000"));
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

} // namespace pairfield

WINDOW_TEST_MAIN(pairfield::TApplication, pairfield::TApplicationTest)
#include "tapplication_test.moc"
