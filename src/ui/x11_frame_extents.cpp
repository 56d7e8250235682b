/*
 * Learns the width of the frame an X11 window manager puts around a window, either by asking for
 * it or from a native event. BeforeMapping makes sure that a manager is running and supports the
 * request, sends it to the root window, then polls the window's property until a value appears or
 * time runs out. Announced picks out the native event that reports a change of that same property.
 * Both read the value through FrameExtents, share Qt's own connection and one set of atoms, and
 * return nothing when Qt is not running on X11.
 */
#include "ui/x11_frame_extents.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

namespace pairfield {

namespace {

// A window manager answers within a few milliseconds; one that does not is not waited for.
constexpr auto kAnswerTime = std::chrono::milliseconds(200);
constexpr auto kPollInterval = std::chrono::milliseconds(1);

// xcb hands out replies allocated with malloc, so they must go back through free, not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The atoms the frame is asked and told by, interned at once in one round trip.
struct Atoms {
    xcb_atom_t requestFrameExtents, frameExtents, supportingWmCheck, supported;
};

// The atoms are interned on the first call and kept for the life of the process; a connection
// passed later is not used.
const Atoms& TheAtoms(xcb_connection_t* connection)
{
    static const Atoms atoms = [connection] {
        const char* const names[] = {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_SUPPORTING_WM_CHECK",
                                     "_NET_SUPPORTED"};
        xcb_intern_atom_cookie_t cookies[std::size(names)];
        // All requests go out before the first reply is awaited; waiting inside this loop would
        // cost a round trip per name.
        for (std::size_t i = 0; i < std::size(names); ++i)
            cookies[i] = xcb_intern_atom(connection, false, std::uint16_t(std::strlen(names[i])), names[i]);
        xcb_atom_t interned[std::size(names)];
        for (std::size_t i = 0; i < std::size(names); ++i) {
            const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookies[i], nullptr));
            interned[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        return Atoms{interned[0], interned[1], interned[2], interned[3]};
    }();
    return atoms;
}

// A property of 32-bit items of the given type; empty when it is not set.
std::vector<std::uint32_t> Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                    xcb_atom_t type, std::uint32_t maxItems)
{
    // The length is counted in 32-bit units, so maxItems passes unchanged; items beyond it are not
    // read.
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, property, type, 0, maxItems), nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes: 16 bytes make 4 items. They are copied because the reply is
    // freed on return.
    return std::vector<std::uint32_t>(items, items + xcb_get_property_value_length(reply.get()) / 4);
}

// The window manager named on the root window still runs and supports the request.
bool ManagerSupportsRequest(xcb_connection_t* connection, xcb_window_t root, const Atoms& atoms)
{
    const xcb_atom_t check = atoms.supportingWmCheck;
    const std::vector<std::uint32_t> manager = Property(connection, root, check, XCB_ATOM_WINDOW, 1);
    // The root's property can outlive its manager, so the window it names must carry the same
    // property naming itself. If that window is gone, the read comes back empty and differs.
    if (manager.empty() || Property(connection, manager[0], check, XCB_ATOM_WINDOW, 1) != manager)
        return false;
    const std::vector<std::uint32_t> supported = Property(connection, root, atoms.supported, XCB_ATOM_ATOM, 4096);
    return std::find(supported.begin(), supported.end(), atoms.requestFrameExtents) != supported.end();
}

// _NET_FRAME_EXTENTS holds left, right, top and bottom in the screen's pixels.
std::optional<QMargins> FrameExtents(xcb_connection_t* connection, const QWidget& window)
{
    const std::vector<std::uint32_t> extents = Property(connection, xcb_window_t(window.winId()),
                                                        TheAtoms(connection).frameExtents, XCB_ATOM_CARDINAL, 4);
    if (extents.size() != 4)
        return std::nullopt;
    const qreal ratio = window.devicePixelRatioF();
    auto scaled = [ratio](std::uint32_t pixels) { return qRound(qreal(pixels) / ratio); };
    // QMargins takes left, top, right, bottom, hence the swapped indices: 4, 4, 30, 6 at a ratio
    // of 2 become left 2, top 15, right 2, bottom 3.
    return QMargins(scaled(extents[0]), scaled(extents[2]), scaled(extents[1]), scaled(extents[3]));
}

} // namespace

namespace X11FrameExtents {

std::optional<QMargins> BeforeMapping(QWidget& window)
{
    xcb_connection_t* connection = Connection();
    if (connection == nullptr)
        return std::nullopt;
    // winId() creates the native window if there is none yet, so the request has a window to name
    // before it is shown.
    const auto id = xcb_window_t(window.winId());
    // Asked before the atoms, answered in the same round trip.
    const xcb_get_geometry_cookie_t asked = xcb_get_geometry(connection, id);
    const Atoms& atoms = TheAtoms(connection);
    const Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection, asked, nullptr));
    if (!geometry || !ManagerSupportsRequest(connection, geometry->root, atoms))
        return std::nullopt;

    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atoms.requestFrameExtents;
    xcb_send_event(connection, false, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    // Qt's own thread takes the events off the connection, so the answer is looked for in
    // the property itself.
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
    // The property is read at least once, and a value already there is returned without waiting
    // for a fresh one.
    do {
        if (const std::optional<QMargins> extents = FrameExtents(connection, window))
            return extents;
        std::this_thread::sleep_for(kPollInterval);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

std::optional<QMargins> Announced(QWidget& window, const QByteArray& eventType, void* message)
{
    xcb_connection_t* connection = Connection();
    if (connection == nullptr || eventType != "xcb_generic_event_t")
        return std::nullopt;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by another client: 156 and 28 both count as a property
    // change.
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return std::nullopt;
    const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (change->window != xcb_window_t(window.winId()) || change->atom != TheAtoms(connection).frameExtents)
        return std::nullopt;
    // The event carries no value, so the property is read now; if the change was its removal, the
    // result is empty.
    return FrameExtents(connection, window);
}

} // namespace X11FrameExtents

} // namespace pairfield
