/*
 * Describes the window as a constant table from which TForm1's constructor builds one control per
 * row, top to bottom. Each row points to an instantiation of Make, so one call both creates a
 * control and fills the form's matching member. The constructor then applies the row's geometry,
 * caption and settings, and AppendTabSequence reads the table again to order the controls by
 * parent and tab number.
 */
#include "ui/form1_layout.h"

#include "ui/field_edit.h"
#include "ui/field_group_box.h"
#include "ui/focus_frame_button.h"
#include "ui/tform1.h"

#include <QLabel>

#include <type_traits>

namespace pairfield {

namespace {

// Creates the control of the member's own type and stores it in the member.
template <auto Member>
QWidget* Make(TForm1& form, QWidget* parent)
{
    using Control = std::remove_pointer_t<std::remove_reference_t<decltype(form.*Member)>>;
    // The type comes from the member's declaration, so changing it there changes what is built
    // here; it must be constructible from the parent alone, which then owns the control.
    auto* control = new Control(parent);
    form.*Member = control;
    return control;
}

// A group box must stand above its controls: the constructor looks a parent up by name among those
// already made, and controls.at throws if it is absent. Positions are relative to the parent:
// Edit1 at 176, 16 in GroupBox1 at 8, 8 lies at 184, 24 in the window, its left edge in line with
// Edit4.
constexpr ControlRow kLayout[] = {
    // name, create, parent, left, top, width, height, caption, tab order, settings
    {"GroupBox1", Make<&TForm1::GroupBox1>, nullptr, 8, 8, 305, 89, "Размеры Симметричного Кабеля, мм", 0, 0},
    {"Label1", Make<&TForm1::Label1>, "GroupBox1", 8, 24, 89, 13, "Диаметр жилы 2r", -1, 0},
    {"Edit1", Make<&TForm1::Edit1>, "GroupBox1", 176, 16, 121, 21, "", 0, 0},
    {"Label2", Make<&TForm1::Label2>, "GroupBox1", 8, 48, 154, 13, "Расстояние между жилами 2d", -1, 0},
    {"Edit2", Make<&TForm1::Edit2>, "GroupBox1", 176, 40, 121, 21, "", 1, 0},
    {"Label3", Make<&TForm1::Label3>, "GroupBox1", 8, 72, 158, 13, "Внутренний радиус оболочки R", -1, 0},
    {"Edit3", Make<&TForm1::Edit3>, "GroupBox1", 176, 64, 121, 21, "", 2, 0},
    {"Label4", Make<&TForm1::Label4>, nullptr, 16, 112, 159, 13, "Приложенное напряжение U, В", -1, 0},
    {"Edit4", Make<&TForm1::Edit4>, nullptr, 184, 104, 121, 21, "", 1, 0},
    {"Label5", Make<&TForm1::Label5>, nullptr, 16, 136, 129, 13, "Отн. диэл. прониц. среды", -1, 0},
    {"Edit5", Make<&TForm1::Edit5>, nullptr, 184, 128, 121, 21, "", 2, 0},
    {"GroupBox3", Make<&TForm1::GroupBox3>, nullptr, 8, 158, 305, 65, "Координаты точки, мм", 3, kHidden},
    {"Label9", Make<&TForm1::Label9>, "GroupBox3", 8, 24, 7, 13, "X", -1, 0},
    {"Edit9", Make<&TForm1::Edit9>, "GroupBox3", 176, 16, 121, 21, "", 0, 0},
    {"Label10", Make<&TForm1::Label10>, "GroupBox3", 8, 48, 7, 13, "Y", -1, 0},
    {"Edit11", Make<&TForm1::Edit11>, "GroupBox3", 176, 40, 121, 21, "", 1, 0},
    {"GroupBox4", Make<&TForm1::GroupBox4>, nullptr, 320, 8, 353, 97, "Результаты вычислений", 4, 0},
    {"Label17", Make<&TForm1::Label17>, "GroupBox4", 8, 24, 138, 13, "Координата X точки 1,   мм", -1, 0},
    {"Edit17", Make<&TForm1::Edit17>, "GroupBox4", 224, 16, 121, 21, "", 0, kReadOnly},
    {"Label11", Make<&TForm1::Label11>, "GroupBox4", 8, 48, 138, 13, "Координата Y точки 1,   мм", -1, 0},
    {"Edit10", Make<&TForm1::Edit10>, "GroupBox4", 224, 40, 121, 21, "", 1, kReadOnly},
    {"Label13", Make<&TForm1::Label13>, "GroupBox4", 8, 72, 170, 13, "Напряженность в точке 1,   В/мм", -1, 0},
    {"Edit12", Make<&TForm1::Edit12>, "GroupBox4", 224, 64, 121, 21, "", 2, kReadOnly},
    {"Label15", Make<&TForm1::Label15>, "GroupBox4", 8, 96, 186, 13, "Напряжён. в заданной точке,   В/мм", -1, kHidden},
    {"Edit15", Make<&TForm1::Edit15>, "GroupBox4", 224, 88, 121, 21, "", 3, kReadOnly | kHidden},
    {"Button1", Make<&TForm1::Button1>, nullptr, 320, 110, 353, 41, "Пересчитать", 5, kDefaultButton},
};

} // namespace

std::span<const ControlRow> Form1Layout()
{
    // The table has static storage, so the row pointers that AppendTabSequence collects through
    // the span stay valid.
    return kLayout;
}

} // namespace pairfield
