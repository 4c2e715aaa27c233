#include "platform/qt/display_problem.h"

#include <xcb/xcb.h>

namespace platform {

std::optional<std::string> DisplayProblem(const char* display)
{
    if (!display || !*display) return "cannot open display: DISPLAY is not set";
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) return "cannot open display \"" + std::string(display) + "\"";
    return std::nullopt;
}

}  // namespace platform
