/*
 * Writes the icon straight into a property of the native window, over the connection that Qt
 * already holds. Without an X11 connection it returns false before it touches the window.
 */
#include "app/x11_window_icon.h"

#include "app/window_icon_pictures.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace pairfield {

bool SetX11WindowIcon(QWidget& window)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr)
        return false;
    // Asked for once and kept, since waiting for the reply costs a round trip to the server.
    static const xcb_atom_t icon = [connection] {
        const char name[] = "_NET_WM_ICON";
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        // The caller owns the reply; free accepts the null of a failed request.
        std::free(reply);
        return atom;
    }();
    const std::span<const std::uint32_t> pictures = WindowIconPictures();
    // With format 32 the length counts 32-bit items, not bytes, which is what pictures.size()
    // gives.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), icon, XCB_ATOM_CARDINAL, 32,
                        std::uint32_t(pictures.size()), pictures.data());
    return true;
}

} // namespace pairfield
