/*
 * Collects what a window does while a test drives it. Errors arrive through the reporter set in
 * the constructor and pile up in g_reported; a 50 ms timer looks for a modal box and either hands
 * it to the waiting inspector or records and closes it. The Take functions swap the stored value
 * out, so each call starts a new count.
 */
#include "window_fixture.h"

#include "ui/error_boundary.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <exception>
#include <utility>

namespace pairfield {

namespace {

QStringList g_reported;
QString g_unexpectedBox;
std::function<void(QWidget*)> g_inspector;

void RecordError(std::exception_ptr error)
{
    try {
        // An exception_ptr gives access to its exception only by throwing it again.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        g_reported << QString::fromUtf8(e.what());
    }
}

QLineEdit* Field(const QWidget& form, const char* name)
{
    return form.findChild<QLineEdit*>(name);
}

} // namespace

bool ShowNewWindow(std::unique_ptr<TForm1>& form)
{
    form = std::make_unique<TForm1>();
    form->setObjectName("Form1");
    form->show();
    return QTest::qWaitForWindowActive(form.get());
}

void SetInputTexts(const QWidget& form, const QStringList& texts)
{
    const char* names[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
    for (int i = 0; i < 5; ++i)
        Field(form, names[i])->setText(texts[i]);
}

QStringList ResultTexts(const QWidget& form)
{
    return {Field(form, "Edit12")->text(), Field(form, "Edit17")->text(), Field(form, "Edit10")->text()};
}

void WindowFixture::UseOffscreenPlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

WindowFixture::WindowFixture()
{
    SetErrorReporter(RecordError);
    watch_.setInterval(50);
    connect(&watch_, &QTimer::timeout, this, &WindowFixture::CloseUnexpectedModalBox);
    watch_.start();
}

QStringList WindowFixture::TakeReportedErrors()
{
    QStringList errors;
    errors.swap(g_reported);
    return errors;
}

QString WindowFixture::TakeUnexpectedModalBox()
{
    QString box;
    box.swap(g_unexpectedBox);
    return box;
}

void WindowFixture::ExpectModalBox(std::function<void(QWidget*)> inspector)
{
    g_inspector = std::move(inspector);
}

void WindowFixture::CloseUnexpectedModalBox()
{
    // A box opened with exec() runs an event loop of its own, where the timer still fires; that
    // frees a test blocked in it.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return;
    if (g_inspector) {
        // Emptied before the call, so an inspector serves one box and may itself name the next.
        std::exchange(g_inspector, nullptr)(modal);
        return;
    }
    // A message box, Qt's or the application's, has a text; any other window its title.
    const QString text = modal->property("text").toString();
    g_unexpectedBox = text.isEmpty() ? modal->windowTitle() : text;
    qCritical("unexpected modal box: %s", qPrintable(g_unexpectedBox));
    modal->close();
}

} // namespace pairfield
