#pragma once

namespace pairfield {

class TForm1;

// What a screen reader meets in the window where Qt's own accessibility falls short: the
// window as a frame rather than a filler, only the controls that are shown, and result fields
// that are read-only rather than editable. Installed before the window's first control exists,
// since Qt keeps the description of a control from the first time it is asked for, which for
// a field is while it is being built.
void InstallWindowAccessibility();

// The spoken names: each field, with the label beside it, and each group box named in full
// words, the quantity with its unit, where the captions abbreviate ("Отн. диэл. прониц.") or
// use symbols ("В/мм", "2r"). The captions on the screen stay as they are.
void NameControlsForScreenReaders(TForm1& form);

} // namespace pairfield
