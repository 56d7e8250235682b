#include "ui/tform1.h"

#include "ui/error_boundary.h"
#include "ui/field_edit.h"
#include "ui/focus_frame_button.h"
#include "ui/form1_accessibility.h"
#include "ui/form1_layout.h"
#include "ui/x11_frame_extents.h"
#include "ui/x11_window_name.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace pairfield {

TForm1* Form1 = nullptr;

namespace {

const char* const kCaption = "Расчёт напряженности поля в СК V1.0 ";

// The window's face: MS Sans Serif where it is installed, else faces of its metrics that show
// Cyrillic, else any sans-serif face. Looked up once among the installed faces: Qt asks the
// system to match every face it is given that is not installed, for each font.
QString WindowFace()
{
    static const QString face = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* candidate : {"MS Sans Serif", "Liberation Sans", "Arimo", "Arial", "Helvetica"})
            if (installed.contains(QLatin1String(candidate)))
                return QString::fromLatin1(candidate);
        return QString();
    }();
    return face;
}

// The window's font, 11 pixels high.
QFont WindowFont(int pixelSize, bool bold)
{
    QFont font;
    if (!WindowFace().isEmpty())
        font.setFamily(WindowFace());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The tab sequence: the window's own controls in ascending tab order, each group box followed
// at once by its own controls in their tab order.
void AppendTabSequence(const char* parent, const std::map<std::string_view, QWidget*>& controls,
                       std::vector<QWidget*>& sequence)
{
    std::vector<const ControlRow*> rows;
    for (const ControlRow& row : Form1Layout())
        if (row.tabOrder >= 0 && std::string_view(row.parent ? row.parent : "") == (parent ? parent : ""))
            rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->tabOrder < b->tabOrder; });
    for (const ControlRow* row : rows) {
        QWidget* control = controls.at(row->name);
        if (qobject_cast<QGroupBox*>(control))
            AppendTabSequence(row->name, controls, sequence);
        else
            sequence.push_back(control);
    }
}

// The control keeps the font whatever an application style sheet asks for: under a style
// sheet Qt gives the controls inside a group box the application's font rather than their
// parent's, and a rule that names a font would change it, where the layout is made for this
// one. A control's own style sheet prevails over the application's; it says nothing but the
// font, so that a style sheet can still recolour the control.
void KeepFont(QWidget& control, const QFont& font)
{
    control.setFont(font);
    QString rule = QStringLiteral("font-size: %1px; font-weight: %2; font-style: normal;")
                       .arg(font.pixelSize())
                       .arg(font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"));
    if (!WindowFace().isEmpty())
        rule += QStringLiteral(" font-family: \"%1\";").arg(WindowFace());
    control.setStyleSheet(rule);
}

bool IsEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    Form1 = this;
    // System menu, minimise and close; no maximise, and the fixed size allows no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(kCaption));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(WindowFont(11, false));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    InstallWindowAccessibility();
    std::map<std::string_view, QWidget*> controls;
    for (const ControlRow& row : Form1Layout()) {
        QWidget* control = row.create(*this, row.parent ? controls.at(row.parent) : this);
        controls[row.name] = control;
        control->setObjectName(row.name);
        KeepFont(*control, font());
        const QString caption = QString::fromUtf8(row.caption);
        control->setGeometry(row.left, row.top, row.width, row.height);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setTextFormat(Qt::PlainText);
            label->setText(caption);
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            group->setTitle(caption);
        } else if (auto* edit = qobject_cast<FieldEdit*>(control)) {
            edit->setReadOnly(row.settings & kReadOnly);
            edit->installEventFilter(this);
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            button->setText(caption);
            KeepFont(*button, WindowFont(16, true));
            button->setAutoDefault(false);
            button->setDefault(row.settings & kDefaultButton); // drawn with the heavier frame
            button->installEventFilter(this);
        }
        if (row.settings & kHidden)
            control->setVisible(false);
    }
    installEventFilter(this);
    NameControlsForScreenReaders(*this);

    std::vector<QWidget*> sequence;
    AppendTabSequence(nullptr, controls, sequence);
    for (std::size_t i = 1; i < sequence.size(); ++i)
        setTabOrder(sequence[i - 1], sequence[i]);

    connect(Button1, &QPushButton::clicked, this, [this] { AtQtBoundary([this] { Button1Click(Button1); }); });
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::Button1Click(QObject* /*sender*/)
{
    recalculation_.Run(*this);
}

// Enter is handled here, before any control sees it: without Shift, Ctrl or Alt it clicks
// Button1 once per key-down (repeats included), otherwise it does nothing; either way the
// focused control receives nothing. QPushButton's own default-button handling would click
// even with a modifier held.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !IsEnter(static_cast<QKeyEvent*>(event)))
        return QWidget::eventFilter(watched, event);
    AtQtBoundary([&] {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
            Button1->click();
    });
    return true;
}

void TForm1::showEvent(QShowEvent* event)
{
    AtQtBoundary([&] {
        SetX11WindowName(*this);
        if (!placed_) {
            placed_ = true;
            const std::optional<QMargins> frame = X11FrameExtents::BeforeMapping(*this);
            frameKnown_ = frame.has_value();
            CentreOnPrimaryScreen(frame.value_or(QMargins()));
            // Once the window is on its way to the screen: sizing the labels lays their
            // captions out, the first Cyrillic text, for which Qt loads the face a second time.
            // It is done before the window is first painted.
            QMetaObject::invokeMethod(
                this, [this] { AtQtBoundary([this] { SizeLabelsToTheirCaptions(); }); }, Qt::QueuedConnection);
        }
    });
    QWidget::showEvent(event);
}

// A window manager that could not tell the frame before mapping tells it once it has
// decorated the window: the window is centred again then, once.
bool TForm1::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    if (placed_ && !frameKnown_)
        AtQtBoundary([&] {
            if (const std::optional<QMargins> frame = X11FrameExtents::Announced(*this, eventType, message)) {
                frameKnown_ = true;
                // Once Qt has taken in the event too.
                QMetaObject::invokeMethod(
                    this, [this, frame = *frame] { AtQtBoundary([&] { CentreOnPrimaryScreen(frame); }); },
                    Qt::QueuedConnection);
            }
        });
    return QWidget::nativeEvent(eventType, message, result);
}

// Labels size themselves to their captions.
void TForm1::SizeLabelsToTheirCaptions()
{
    for (QLabel* label : findChildren<QLabel*>())
        label->adjustSize();
}

// The outer frame is centred: the frame that the window manager adds (none where it is not
// known) counts towards the outer size, and the client area is placed inside it. On Wayland
// the compositor places windows itself and ignores the position asked for.
void TForm1::CentreOnPrimaryScreen(const QMargins& frame)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->geometry();
    const QSize outer = size().grownBy(frame);
    const int left = std::max(0, (area.width() - outer.width()) / 2);
    const int top = std::max(0, (area.height() - outer.height()) / 2);
    setGeometry(QRect(area.topLeft() + QPoint(left + frame.left(), top + frame.top()), size()));
}

FieldEdit* TForm1::Field(FieldId field) const
{
    switch (field) {
    case FieldId::Edit1: return Edit1;
    case FieldId::Edit2: return Edit2;
    case FieldId::Edit3: return Edit3;
    case FieldId::Edit4: return Edit4;
    case FieldId::Edit5: return Edit5;
    case FieldId::Edit12: return Edit12;
    case FieldId::Edit17: return Edit17;
    case FieldId::Edit10: return Edit10;
    }
    return nullptr;
}

std::string TForm1::ReadText(FieldId field)
{
    return Field(field)->text().toStdString();
}

// A written text is shown from its first character, as the platform's fields show a text
// that the program sets; QLineEdit would scroll to its end, hiding a long result's sign and
// first digits. The caret goes to the start with it.
void TForm1::WriteText(FieldId field, const std::string& text)
{
    FieldEdit* edit = Field(field);
    edit->setText(QString::fromStdString(text));
    edit->setCursorPosition(0);
}

} // namespace pairfield
