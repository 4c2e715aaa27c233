#pragma once

// Internal to the framework: the text that a key press delivers to KeyDown.

#include "platform/qt/qt_side_guard.h"

#include <optional>
#include <string>

class QKeyEvent;

namespace platform {

// The key as the framework's KeyDown passes it: the typed character, or for
// keys that type none a control character (Return "\r", Enter "\x03",
// Escape "\x1b", Backspace "\b", Tab "\t", arrows "\x1c".."\x1f" for left,
// right, up, down, forward delete "\x7f", Home "\x01", End "\x04", Page Up
// "\x0b", Page Down "\x0c", other function keys "\x10"). None for a modifier
// pressed alone and for any combination with Ctrl, which belongs to the menu
// bar's shortcuts.
std::optional<std::string> KeyText(const QKeyEvent& event);

}  // namespace platform
