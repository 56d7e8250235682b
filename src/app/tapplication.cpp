#include "app/tapplication.h"

#include "app/application_icon.h"
#include "app/application_title.h"
#include "app/error_box.h"
#include "app/last_chance.h"
#include "app/regional_settings_reader.h"
#include "app/x11_window_icon.h"
#include "platform/floating_point_modes.h"
#include "ui/error_boundary.h"
#include "ui/tform1.h"

#include <QLibraryInfo>
#include <QLocale>

namespace pairfield {

TApplication::EarlyStartUp::EarlyStartUp()
{
    ResetFloatingPoint();
    InstallLastChanceHandler();
    SetErrorReporter(ShowError);
    TerminationSignals::Install();
    ReadRegionalSettings();
}

bool TApplication::QtApplication::event(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        AtQtBoundary([] { ReadRegionalSettings(); });
    return QApplication::event(event);
}

TApplication::TApplication(int& argc, char** argv) : qt_(argc, argv)
{
    SetLastChanceCanShowBox(true);
    // The title names the application to the desktop: the class of WM_CLASS on X11, the app
    // id on Wayland, and the desktop file. No display name is set, since Qt would append it
    // to the main window's own caption.
    const QString title = ApplicationTitle(ProgramPath());
    QCoreApplication::setApplicationName(title);
    QGuiApplication::setDesktopFileName(title);
    // On X11 each window is given the icon's pictures as they stand (SetX11WindowIcon): Qt
    // would decode and convert every one of them before the window is first shown.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QApplication::setWindowIcon(ApplicationIcon());
    // A steady caret: a blinking one would wake the idle application twice a second.
    QApplication::setCursorFlashTime(0);
    if (qtTexts_.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts_);
}

TApplication::~TApplication()
{
    SetLastChanceCanShowBox(false);
}

void TApplication::Initialize() {}

void TApplication::CreateForm(TForm1*& form)
{
    try {
        form_ = std::make_unique<TForm1>();
    } catch (...) {
        form = nullptr;
        throw;
    }
    form = form_.get();
    // Creating the native window may let a library of the window system change the
    // floating-point modes; ours are loaded again afterwards.
    form_->winId();
    LoadFloatingPointModes();
}

void TApplication::Run()
{
    form_->show();
    // The icon, a third of a megabyte for the X server to take in, comes once the window is on
    // its way to the screen, in the loop's first pass.
    QMetaObject::invokeMethod(
        &qt_, [this] { AtQtBoundary([this] { SetX11WindowIcon(*form_); }); }, Qt::QueuedConnection);
    exitCode_ = QApplication::exec();
}

} // namespace pairfield
