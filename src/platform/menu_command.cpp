/*
 * Chooses what a menu item does in a window: the window's handler for the item's name first, then
 * the item's own action, then a standard edit command sent to the focused widget's edit target. An
 * empty function means nothing handles the item.
 */
#include "platform/menu_command.h"

#include <QMainWindow>
#include <string>

#include "platform/edit_target.h"
#include "platform/menu_item.h"
#include "platform/qt_bridge.h"
#include "platform/window.h"

namespace platform {
namespace {

std::function<void()> EditCommandFor(Window& window, const std::string& itemName)
{
    const QMainWindow* widget = TopLevelWidget(window);
    if (!widget) return {};
    for (const auto& edit : kEditItems) {
        if (itemName != edit.name) continue;
        EditTarget* target = EditTargetOf(widget->focusWidget());
        if (!target || !target->CanEdit(edit.command)) return {};
        return [target, command = edit.command] { target->Edit(command); };
    }
    return {};
}

}  // namespace

std::function<void()> MenuCommand(Window& window, const std::shared_ptr<MenuItem>& item)
{
    const std::string& name = item->Name();
    // The window is captured by reference, so the command must run while the window still lives.
    if (window.HasMenuHandler(name)) return [&window, name] { window.HandleMenuCommand(name); };
    if (item->HasOwnAction()) return [item] { item->Event_Action(); };
    return EditCommandFor(window, name);
}

}  // namespace platform
