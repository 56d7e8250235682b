#pragma once

#include <QIcon>

namespace pairfield {

// The application's icon: "MAINICON", the program's 32 x 32 picture, with larger renderings of
// the same drawing for the title bars, task switchers and docks of high-resolution screens.
QIcon ApplicationIcon();

} // namespace pairfield
