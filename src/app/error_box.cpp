#include "app/error_box.h"

#include "app/error_message_box.h"
#include "app/error_text.h"
#include "platform/errors.h"
#include "platform/floating_point_modes.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <string>

namespace pairfield {

std::string MessageOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return {};
    }
}

namespace {

// Where the box's text quotes what the user typed: the text that was not a number.
std::optional<QuotedSpan> QuotedSpanOf(std::exception_ptr error, const std::string& text)
{
    try {
        std::rethrow_exception(error);
    } catch (const EConvertError& e) {
        const std::string_view quoted = e.InvalidText();
        const auto start = std::size_t(quoted.data() - e.Message().data());
        return QuotedSpan{QString::fromUtf8(text.data(), qsizetype(start)).size(),
                          QString::fromUtf8(quoted.data(), qsizetype(quoted.size())).size()};
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

void ShowError(std::exception_ptr error)
{
    ResetFloatingPoint();
    // No press or drag may stay half done behind the box.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const std::string text = ErrorBoxText(MessageOf(error));
    ErrorMessageBox box(QCoreApplication::applicationName(), QString::fromStdString(text), QuotedSpanOf(error, text),
                        active);
    box.exec();
    // Not every window manager gives the activation back to the window the box covered.
    if (active) {
        active->activateWindow();
        if (focus)
            focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}

} // namespace pairfield
