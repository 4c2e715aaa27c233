#pragma once

// The start of every small X tool of the end-to-end tests: its arguments
// checked, then the display opened.

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

// The display, once the tool has its `count` arguments; else says what is
// wrong and ends the tool (2: wrong arguments, 1: no display).
inline Display* StartXTool(int argc, char** argv, int count, const char* usage)
{
    if (argc != count + 1) {
        std::fprintf(stderr, "usage: %s %s\n", argv[0], usage);
        std::exit(2);
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open display\n");
        std::exit(1);
    }
    return display;
}
