// Counts the pixels of a rectangle of a window that differ from the
// rectangle's top-left pixel: 0 where the rectangle shows only its
// background, more where something is drawn on it.
// Usage: x_ink_pixels <window id> <x> <y> <width> <height>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

#include "x_tool.h"

int main(int argc, char** argv)
{
    Display* display = StartXTool(argc, argv, 5, "<window id> <x> <y> <width> <height>");
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int width = std::atoi(argv[4]);
    const int height = std::atoi(argv[5]);
    XImage* image = XGetImage(display, window, std::atoi(argv[2]), std::atoi(argv[3]), width, height, AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "cannot read the window's pixels\n");
        return 1;
    }
    const unsigned long background = XGetPixel(image, 0, 0);
    long ink = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) ink += XGetPixel(image, x, y) != background;
    std::printf("%ld\n", ink);
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}
