#pragma once

// Drives the program as a user does, with real Qt key and mouse events, so the
// whole path runs: widget, framework dispatch, program handler, widget state.
// Linked into tests only.

#include <cstdint>
#include <iosfwd>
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
// after the control has been given the focus; a field's caret and selection
// stay as they were.
void TypeText(RectControl& control, std::string_view text);
void PressKey(RectControl& control, Key key);
// Ctrl and one letter, as "Ctrl+C", sent to the window's focus widget.
void PressShortcut(Window& window, std::string_view shortcut);
// A key pressed while the window is in front: an open menu takes it first,
// then the window's focus widget.
void PressKeyIn(Window& window, Key key);
void TypeTextIn(Window& window, std::string_view text);

enum class Button { Left, Right, Middle };

// Mouse button pressed and released in the middle of the control.
void Click(RectControl& control, Button button = Button::Left);
// Mouse button pressed (and released) at content coordinates of the window.
void ClickIn(Window& window, std::int32_t x, std::int32_t y, Button button = Button::Left);
// The pointer moved to content coordinates of the window, as a user moves
// it: Qt tells the widgets it leaves and enters. A point off the window
// takes the pointer out of it.
void MoveMouseTo(Window& window, std::int32_t x, std::int32_t y);
// The pointer moved to the middle of the control.
void MoveMouseInto(RectControl& control);

// Puts `text` on the clipboard and pastes it into the control as Ctrl+V does.
void Paste(RectControl& control, std::string_view text);
std::string ClipboardText();

// Clicks the title of the menu named `menuName` in the window's menu bar, as
// the mouse does: the menu opens and stays open. False when the bar shows no
// such menu.
bool OpenMenu(Window& window, std::string_view menuName);
// Chooses the item from the window's own menu bar, as a user does with the
// mouse (clicked in its menu when that is open); false when the window shows
// no such item or it is disabled.
bool ChooseMenuItem(Window& window, std::string_view itemName);
// As the item's menu shows it: open, or opened now.
bool IsMenuItemEnabled(Window& window, std::string_view itemName);
// The texts of the window's menu bar as shown, menus and items in order, one
// line each, items indented by two blanks; shortcuts after a tab.
std::string MenuBarOutline(Window& window);

// The words of a text area shown with the spelling underline, in order.
std::vector<std::string> UnderlinedWords(const RectControl& area);

// Closes the window with its close box.
void CloseByUser(Window& window);
// Drags the window's frame until its content area is `width` by `height`,
// as far as the window's size limits let it.
void ResizeByUser(Window& window, std::int32_t width, std::int32_t height);

// Where the control is drawn, in its window's content coordinates.
struct Bounds {
    std::int32_t left, top, width, height;
    bool operator==(const Bounds&) const = default;
};
Bounds ShownBounds(const RectControl& control);
std::ostream& operator<<(std::ostream& out, const Bounds& bounds);

// The control that has the keyboard focus, or none.
std::shared_ptr<RectControl> FocusControl(Window& window);
// The window as it is drawn, saved as a PNG file.
bool SaveGrab(Window& window, const std::string& path);

// Lets the event loop deliver what is pending.
void ProcessEvents();

}  // namespace platform::test_driver
