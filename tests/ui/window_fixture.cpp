#include "window_fixture.h"

#include "ui/error_boundary.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <exception>
#include <utility>

namespace {

QStringList g_reported;
QString g_unexpectedBox;
std::function<void(QWidget*)> g_inspector;

void RecordError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        g_reported << QString::fromUtf8(e.what());
    }
}

} // namespace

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
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return;
    if (g_inspector) {
        std::exchange(g_inspector, nullptr)(modal);
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    g_unexpectedBox = box ? box->text() : modal->windowTitle();
    qCritical("unexpected modal box: %s", qPrintable(g_unexpectedBox));
    modal->close();
}
