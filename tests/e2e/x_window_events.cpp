// Prints every top-level window that is mapped or unmapped, as it happens:
//   <milliseconds on the monotonic clock> map|unmap <window id> <width>x<height> <title>
// (0x0 when the window is gone before its size is read).
// Learns of windows from X events, so it neither misses a short-lived window
// nor slows the program down by polling. Runs until it is killed.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <time.h>

#include <cstdio>
#include <string>

namespace {

long long MonotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

// A window may be gone before its title is read; that is no error here.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

std::string TitleOf(Display* display, Window window)
{
    XTextProperty property{};
    if (!XGetWMName(display, window, &property) || !property.value) return {};
    std::string title(reinterpret_cast<const char*>(property.value), property.nitems);
    XFree(property.value);
    return title;
}

std::string SizeOf(Display* display, Window window)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return "0x0";
    return std::to_string(attributes.width) + "x" + std::to_string(attributes.height);
}

}  // namespace

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open display\n");
        return 1;
    }
    XSetErrorHandler(&IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    std::printf("%lld ready\n", MonotonicMs());
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify && event.type != UnmapNotify) continue;
        const Window window = event.type == MapNotify ? event.xmap.window : event.xunmap.window;
        std::printf("%lld %s 0x%lx %s %s\n", MonotonicMs(), event.type == MapNotify ? "map" : "unmap", window,
                    SizeOf(display, window).c_str(), TitleOf(display, window).c_str());
        std::fflush(stdout);
    }
}
