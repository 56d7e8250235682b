#pragma once

#include <QMargins>

#include <optional>

class QByteArray;
class QWidget;

namespace pairfield {

// The frame that an X11 window manager puts around a top-level window (_NET_FRAME_EXTENTS),
// in device-independent pixels. Qt learns it only once the window is mapped and decorated; a
// window manager that supports _NET_REQUEST_FRAME_EXTENTS tells it before. Nothing of this
// applies on Wayland, where the compositor places windows itself.
namespace X11FrameExtents {

// For a window not yet mapped: asks the running window manager for its frame and waits
// briefly for the answer. Nothing on another platform, without a window manager that
// supports the request, or when the answer does not come in time.
std::optional<QMargins> BeforeMapping(QWidget& window);

// The frame, when the native event is the window manager setting it on the window.
std::optional<QMargins> Announced(QWidget& window, const QByteArray& eventType, void* message);

} // namespace X11FrameExtents

} // namespace pairfield
