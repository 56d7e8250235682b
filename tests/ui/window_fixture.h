#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

namespace pairfield {

class TForm1;

// A new main window, shown; whether it became the active window, with the focus in it.
bool ShowNewWindow(std::unique_ptr<TForm1>& form);

// The texts of the window's five input fields set at once (Edit1 to Edit5), as a paste
// would set them, with no keystroke.
void SetInputTexts(const QWidget& form, const QStringList& texts);

// The texts of its three result fields: the strength, then X and Y of point 1.
QStringList ResultTexts(const QWidget& form);

// What every window test shares: the offscreen platform, forced before the application
// exists; the errors the window reports, recorded instead of shown; and a watch that closes
// any modal box nobody expected, so that a test fails at once instead of hanging.
class WindowFixture : public QObject {
    Q_OBJECT

public:
    static void UseOffscreenPlatform();

    WindowFixture();

    // The messages of the errors reported since the last call.
    static QStringList TakeReportedErrors();

    // The text of a modal box that appeared and was closed since the last call, if any.
    static QString TakeUnexpectedModalBox();

    // The next modal box is expected: it is handed to the inspector, which must close it.
    static void ExpectModalBox(std::function<void(QWidget* box)> inspector);

private:
    void CloseUnexpectedModalBox();

    QTimer watch_;
};

// Runs a QtTest object under the fixture: the body of each window test program's main.
#define WINDOW_TEST_MAIN(Application, TestObject)                                                                      \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        pairfield::WindowFixture::UseOffscreenPlatform();                                                              \
        Application application(argc, argv);                                                                           \
        pairfield::WindowFixture fixture;                                                                              \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

} // namespace pairfield
