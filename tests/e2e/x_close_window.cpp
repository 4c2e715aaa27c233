// Closes a window as its close box does: sends it WM_DELETE_WINDOW.
// Usage: x_close_window <window id>

#include <X11/Xlib.h>

#include <cstdlib>

#include "x_tool.h"

int main(int argc, char** argv)
{
    Display* display = StartXTool(argc, argv, 1, "<window id>");
    const Window window = std::strtoul(argv[1], nullptr, 0);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XCloseDisplay(display);
    return 0;
}
