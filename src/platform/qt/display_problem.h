#pragma once

// Internal to the framework: whether the X display named by DISPLAY can be
// opened, asked before Qt tries it (Qt aborts when it cannot).

#include "platform/qt/qt_side_guard.h"

#include <optional>
#include <string>

namespace platform {

// What keeps the display `display` (DISPLAY's value, or null when it is not
// set) from being opened, as one line without the program's name, e.g.
// cannot open display ":99"; none when it opens.
std::optional<std::string> DisplayProblem(const char* display);

}  // namespace platform
