/*
 * Turns a window's title into compound text and stores it on the X server as WM_NAME. The encoder
 * walks the title by code point and tracks which character set the right half holds; the writer
 * passes its bytes to xcb over Qt's own connection, and does nothing where there is none.
 */
#include "ui/x11_window_name.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace pairfield {

namespace {

// The escape sequences that put a character set into the right half (ISO 2022), and those
// that enclose UTF-8.
constexpr char kLatin1RightHalf[] = "\x1b-A";
constexpr char kCyrillicRightHalf[] = "\x1b-L";
constexpr char kUtf8Begin[] = "\x1b%G";
constexpr char kUtf8End[] = "\x1b%@";

// The byte of a Cyrillic letter in ISO 8859-5, whose letters keep Unicode's order.
std::optional<unsigned char> Cyrillic(char32_t c)
{
    // The offset puts U+0416 at 0xB6. U+040D, U+0450 and U+045D are left out because ISO 8859-5
    // has other characters at those positions.
    if ((c >= 0x401 && c <= 0x44F && c != 0x40D) || (c >= 0x451 && c <= 0x45F && c != 0x45D))
        return static_cast<unsigned char>(c - 0x360);
    return std::nullopt;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // xcb hands over the reply for the caller to free; a null one is harmless here.
    std::free(reply);
    return atom;
}

} // namespace

std::string CompoundText(const QString& title)
{
    std::string text;
    const char* rightHalf = kLatin1RightHalf; // what the right half holds, Latin-1 at the start
    for (const char32_t c : title.toUcs4()) {
        if (c < 0x80 && (c >= 0x20 || c == '\t' || c == '\n') && c != 0x7F) {
            text += char(c);
            continue;
        }
        const char* wanted = nullptr;
        unsigned char byte = 0;
        if (c >= 0xA0 && c <= 0xFF) {
            wanted = kLatin1RightHalf;
            byte = static_cast<unsigned char>(c);
        } else if (const std::optional<unsigned char> cyrillic = Cyrillic(c)) {
            wanted = kCyrillicRightHalf;
            byte = *cyrillic;
        } else {
            // Drops what has been encoded so far and starts again from the whole title.
            return kUtf8Begin + title.toStdString() + kUtf8End;
        }
        // An escape is written only on a change of set: "éЖ" gives 0xE9, the Cyrillic escape, then
        // 0xB6.
        if (rightHalf != wanted)
            text += wanted;
        rightHalf = wanted;
        text += char(byte);
    }
    return text;
}

void SetX11WindowName(QWidget& window)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr)
        return;
    // Interning waits for the server's answer, so it is done once per process.
    static const xcb_atom_t compoundText = Atom(connection, "COMPOUND_TEXT");
    const std::string name = CompoundText(window.windowTitle());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), XCB_ATOM_WM_NAME, compoundText,
                        8, std::uint32_t(name.size()), name.data());
    // xcb buffers requests; without the flush the new name could stay unsent.
    xcb_flush(connection);
}

} // namespace pairfield
