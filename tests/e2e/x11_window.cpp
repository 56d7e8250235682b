// What the end-to-end tests need of the X server that xdotool and xprop do not give:
//   x11_window wait CAPTION SECONDS   prints the id of the mapped top-level window whose
//                                     _NET_WM_NAME is exactly CAPTION, once it appears
//   x11_window close ID               asks the window to close, as a window manager's close
//                                     button does (WM_DELETE_WINDOW)
//   x11_window map CAPTION PROGRAM... starts PROGRAM, prints the milliseconds from just before
//                                     its exec to the first mapping of its window captioned
//                                     CAPTION, and ends it: the program's own start-up, timed
//                                     from a probe that is already connected
//   x11_window owner [SELECTION]      prints the id of the window that owns the selection
//                                     (CLIPBOARD unless told, PRIMARY say), 0 for none
//   x11_window icon ID [SIZE]         prints the sizes of the pictures in the window's icon
//                                     (_NET_WM_ICON), one WIDTHxHEIGHT a line; with SIZE, the
//                                     SIZE x SIZE picture instead, a line of AARRGGBB words a
//                                     row, transparent pixels as 00000000
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::string WindowName(Display* display, Window window)
{
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, remaining;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(display, window, name, 0, 1024, False, utf8, &type, &format, &count, &remaining, &data) ==
            Success &&
        data != nullptr) {
        text.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return text;
}

// A window manager puts each top-level window into a frame of its own, a child of the root:
// the window is looked for among the root's children and theirs.
Window FindMapped(Display* display, Window parent, const std::string& caption, int depth)
{
    Window root, grandparent, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, parent, &root, &grandparent, &children, &count) == 0)
        return 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        if (WindowName(display, children[i]) == caption)
            found = children[i];
        else if (depth > 1)
            found = FindMapped(display, children[i], caption, depth - 1);
    }
    if (children)
        XFree(children);
    return found;
}

Window FindMapped(Display* display, const std::string& caption)
{
    return FindMapped(display, DefaultRootWindow(display), caption, 2);
}

int Wait(Display* display, const std::string& caption, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (const Window window = FindMapped(display, caption)) {
            std::printf("%lu\n", window);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::fprintf(stderr, "no window captioned [%s]\n", caption.c_str());
    return 1;
}

int Close(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    return 0;
}

int StartUntilMapped(Display* display, const std::string& caption, char** program)
{
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(program[0], program);
        _exit(127);
    }
    int status = 1;
    for (bool mapped = false; !mapped;) {
        while (!mapped && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            mapped = event.type == MapNotify && WindowName(display, event.xmap.window) == caption;
        }
        if (mapped) {
            const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - started;
            std::printf("%.3f\n", elapsed.count());
            status = 0;
            break;
        }
        if (waitpid(child, nullptr, WNOHANG) == child)
            return 1; // it ended without a window
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 100);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return status;
}

// _NET_WM_ICON: pictures one after the other, each its width, its height and its ARGB pixels.
int Icon(Display* display, Window window, long size)
{
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    Atom type;
    int format;
    unsigned long count, remaining;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, icon, 0, 1 << 22, False, XA_CARDINAL, &type, &format, &count, &remaining,
                           &data) != Success ||
        data == nullptr || format != 32) {
        std::fprintf(stderr, "x11_window: the window has no icon\n");
        return 1;
    }
    // Xlib hands 32-bit items over as longs.
    const std::vector<unsigned long> items(reinterpret_cast<unsigned long*>(data),
                                           reinterpret_cast<unsigned long*>(data) + count);
    XFree(data);
    bool found = false;
    for (std::size_t at = 0; at + 2 <= items.size();) {
        const unsigned long width = items[at], height = items[at + 1];
        const std::size_t pixels = at + 2;
        at = pixels + width * height;
        if (at > items.size())
            break;
        if (size == 0) {
            std::printf("%lux%lu\n", width, height);
            found = true;
        } else if (width == static_cast<unsigned long>(size) && height == width && !found) {
            for (unsigned long y = 0; y < height; ++y)
                for (unsigned long x = 0; x < width; ++x) {
                    unsigned long pixel = items[pixels + y * width + x] & 0xFFFFFFFFul;
                    if ((pixel >> 24) == 0)
                        pixel = 0;
                    std::printf("%08lX%c", pixel, x + 1 == width ? '\n' : ' ');
                }
            found = true;
        }
    }
    return found ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x11_window: cannot open the display\n");
        return 2;
    }
    int status = 2;
    if (argc == 4 && std::strcmp(argv[1], "wait") == 0)
        status = Wait(display, argv[2], std::atof(argv[3]));
    else if (argc == 3 && std::strcmp(argv[1], "close") == 0)
        status = Close(display, std::strtoul(argv[2], nullptr, 0));
    else if (argc >= 4 && std::strcmp(argv[1], "map") == 0)
        status = StartUntilMapped(display, argv[2], argv + 3);
    else if ((argc == 2 || argc == 3) && std::strcmp(argv[1], "owner") == 0)
        status = (std::printf("%lu\n", XGetSelectionOwner(
                                           display, XInternAtom(display, argc == 3 ? argv[2] : "CLIPBOARD", False))),
                  0);
    else if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "icon") == 0)
        status = Icon(display, std::strtoul(argv[2], nullptr, 0), argc == 4 ? std::atol(argv[3]) : 0);
    else
        std::fprintf(stderr,
                     "usage: x11_window wait CAPTION SECONDS | close ID | map CAPTION PROGRAM... | owner [SELECTION] | "
                     "icon ID [SIZE]\n");
    XCloseDisplay(display);
    return status;
}
