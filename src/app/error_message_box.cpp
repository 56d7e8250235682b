#include "app/error_message_box.h"

#include "app/bounded_text_view.h"
#include "app/error_box_accessibility.h"
#include "app/shortened_quote.h"
#include "app/x11_window_icon.h"
#include "ui/error_boundary.h"
#include "ui/x11_window_name.h"

#include <QAccessible>
#include <QClipboard>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace pairfield {

namespace {

// Room for the window manager's frame and title bar, which are not known before the box is
// shown: generous enough for the common desktops.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 64;
// A readable measure for a long line, in average characters.
constexpr int kLongestLine = 80;
constexpr int kSpacing = 12;

QRect AvailableArea(const QWidget* owner)
{
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::screenAt(QCursor::pos());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

} // namespace

ErrorMessageBox::ErrorMessageBox(const QString& caption, const QString& text, std::optional<QuotedSpan> quoted,
                                 QWidget* owner)
    : QDialog(owner), text_(text)
{
    InstallErrorBoxAccessibility();
    // A title and a close button; nothing to minimise, maximise or resize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(kSpacing);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    // A screen reader names the picture by what it means, in the window's language.
    icon->setAccessibleName(QStringLiteral("Ошибка"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()
                        ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                        .pixmap(QSize(iconSize, iconSize), devicePixelRatioF()));
    layout->addWidget(icon, 0, 0, Qt::AlignTop);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons, 1, 0, 1, 2);

    // What the screen leaves for the text once the frame, the margins, the icon and the
    // button row have their room.
    const QRect area = AvailableArea(owner);
    const QMargins margins = layout->contentsMargins();
    const int textWidth = std::min(area.width() - kFrameWidth - margins.left() - margins.right() - iconSize - kSpacing,
                                   QFontMetrics(font()).averageCharWidth() * kLongestLine);
    const int textHeight = area.height() - kFrameHeight - margins.top() - margins.bottom() - kSpacing -
                           buttons->sizeHint().height();
    // A long quote is shown shortened in its middle; the box still holds and copies it whole.
    const ShownQuote shown = ShortenedQuote(text, quoted);
    auto* view = new BoundedTextView(shown.text, shown.quoted, std::max(1, textWidth),
                                     textHeight / QFontMetrics(font()).lineSpacing(), this);
    view->setObjectName(QStringLiteral("text"));
    view->setAccessibleName(text);
    layout->addWidget(view, 0, 1, Qt::AlignTop);

    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Ok)->setFocus(Qt::OtherFocusReason);
}

// Announced to assistive tools as an alert, as QMessageBox announces itself. On X11 it
// carries the application's icon, as the window does.
void ErrorMessageBox::showEvent(QShowEvent* event)
{
    AtQtBoundary([&] {
        SetX11WindowIcon(*this);
        SetX11WindowName(*this);
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    });
    QDialog::showEvent(event);
}

// Some window managers (openbox) offer to minimise a dialog whatever its hints say; minimised,
// the box would take its owner along and leave nothing on the screen to answer. It comes
// back at once, and its owner with it.
void ErrorMessageBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QMetaObject::invokeMethod(
            this, [this] { AtQtBoundary([this] { setWindowState(windowState() & ~Qt::WindowMinimized); }); },
            Qt::QueuedConnection);
}

// The copy keys, which a dialog leaves unused, copy the whole text exactly as the box holds
// it, though it may show it cut. Qt's copy keys hold Ctrl+C and Ctrl+Insert in every key
// scheme it uses on Linux (X11, KDE, GNOME).
void ErrorMessageBox::keyPressEvent(QKeyEvent* event)
{
    AtQtBoundary([&] {
        if (!event->matches(QKeySequence::Copy)) {
            QDialog::keyPressEvent(event);
            return;
        }
        QGuiApplication::clipboard()->setText(text_);
        event->accept();
    });
}

} // namespace pairfield
