#pragma once

// Drives the program as a user does, with real Qt key and mouse events, so the
// whole path runs: widget, framework dispatch, program handler, widget state.
// Linked into tests only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class RectControl;
class Window;
}

namespace platform::test_driver {

// Makes the process's Qt application for a test program (offscreen unless a
// platform is chosen), before the first test runs.
void StartTestApplication(int& argc, char** argv);

enum class Key {
    Backspace, Tab, Return, Enter, Escape, Space, Left, Right, Up, Down,
    ForwardDelete, Home, End, PageUp, PageDown, F5, Shift, Control, Alt,
};

// Keys go to whatever has the keyboard focus in the window of `control`,
// after the control has been given the focus.
void TypeText(RectControl& control, std::string_view text);
void PressKey(RectControl& control, Key key);
// Ctrl and one letter, as "Ctrl+C", sent to the window's focus widget.
void PressShortcut(Window& window, std::string_view shortcut);
// A key pressed while the window is in front and no control takes it.
void PressKeyIn(Window& window, Key key);
void TypeTextIn(Window& window, std::string_view text);

// Mouse button pressed and released in the middle of the control.
void Click(RectControl& control);
// Mouse button pressed (and released) at content coordinates of the window.
void ClickIn(Window& window, std::int32_t x, std::int32_t y);
void MoveMouseInto(RectControl& control);
void MoveMouseOutOf(RectControl& control);

// Puts `text` on the clipboard and pastes it into the control as Ctrl+V does.
void Paste(RectControl& control, std::string_view text);
std::string ClipboardText();

// Chooses the item from the window's own menu bar, as a user does with the
// mouse; false when the window shows no such item or it is disabled.
bool ChooseMenuItem(Window& window, std::string_view itemName);
bool IsMenuItemEnabled(Window& window, std::string_view itemName);
// The texts of the window's menu bar as shown, menus and items in order, one
// line each, items indented by two blanks; shortcuts after a tab.
std::string MenuBarOutline(Window& window);

// The words of a text area shown with the spelling underline, in order.
std::vector<std::string> UnderlinedWords(const RectControl& area);

// Closes the window with its close box.
void CloseByUser(Window& window);

// The control that has the keyboard focus, or none.
std::shared_ptr<RectControl> FocusControl(Window& window);
// The window as it is drawn, saved as a PNG file.
bool SaveGrab(Window& window, const std::string& path);

// Lets the event loop deliver what is pending.
void ProcessEvents();

}  // namespace platform::test_driver
