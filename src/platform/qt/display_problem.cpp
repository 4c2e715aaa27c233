#include "platform/qt/display_problem.h"

#include <xcb/xcb.h>

namespace platform {

std::optional<std::string> DisplayProblem(const char* display)
{
    if (!display || !*display) return "cannot open display: DISPLAY is not set";
    // Asked for the screen number, libxcb also refuses a screen that the
    // server lacks, as Qt's own connection does.
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display, &screen);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) return "cannot open display \"" + std::string(display) + "\"";
    return std::nullopt;
}

}  // namespace platform
