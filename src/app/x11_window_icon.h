#pragma once

class QWidget;

namespace pairfield {

// On X11, gives a top-level window the application's icon (WindowIconPictures) as it stands,
// with no picture to decode or convert; elsewhere does nothing and says so.
bool SetX11WindowIcon(QWidget& window);

} // namespace pairfield
