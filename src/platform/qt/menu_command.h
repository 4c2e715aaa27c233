#pragma once

// Internal to the framework: what choosing a menu item does in a window.

#include "platform/qt/qt_side_guard.h"

#include <QKeySequence>
#include <functional>
#include <memory>

class QWidget;

namespace platform {

class MenuItem;
class Window;

// The command that choosing `item` in `window` runs now, in this order: the
// window's handler bound to the item's name, the item's own action, the
// standard Edit command on the window's focused text control. Empty when the
// choice would do nothing.
std::function<void()> MenuCommand(Window& window, const std::shared_ptr<MenuItem>& item);
// Runs what choosing `item` does in the window that `widget` belongs to.
void RunMenuCommand(const QWidget& widget, const std::shared_ptr<MenuItem>& item);

// The item's shortcut as Qt knows it: "Cmd+X" is Ctrl+X here; the empty text
// and a shortcut never set give none.
QKeySequence ShortcutOf(const MenuItem& item);

}  // namespace platform
