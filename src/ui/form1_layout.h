#pragma once

#include <span>

class QWidget;

namespace pairfield {

class TForm1;

// One control of the window, in pixels at 96 per inch (Qt's device-independent pixels).
struct ControlRow {
    const char* name;
    QWidget* (*create)(TForm1& form, QWidget* parent); // makes the control and sets its member
    const char* parent;                                // a group box's name, or nullptr for the window
    int left, top, width, height;
    const char* caption;
    int tabOrder;      // among the controls of the same parent; -1 for the labels
    unsigned settings; // ControlSetting flags
};

enum ControlSetting : unsigned {
    kHidden = 1u << 0,
    kReadOnly = 1u << 1,
    kDefaultButton = 1u << 2,
};

inline constexpr int kClientWidth = 675;
inline constexpr int kClientHeight = 158;

// Every control, each label just before the field it names, in the order of the tab sequence.
std::span<const ControlRow> Form1Layout();

} // namespace pairfield
