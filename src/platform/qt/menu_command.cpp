#include "platform/qt/menu_command.h"

#include <QMainWindow>
#include <string>

#include "platform/menu_item.h"
#include "platform/qt/edit_target.h"
#include "platform/qt/menu_bar_widget.h"
#include "platform/qt/qt_bridge.h"
#include "platform/window.h"

namespace platform {
namespace {

// The menu bar holds the keyboard after Escape in a menu: the Edit items act
// on the control it took the focus from, which gets it back.
QWidget* TextFocus(const QMainWindow& widget)
{
    QWidget* focus = widget.focusWidget();
    if (const auto* bar = dynamic_cast<const MenuBarWidget*>(focus)) return bar->FocusBefore();
    return focus;
}

std::function<void()> EditCommandFor(Window& window, const std::string& itemName)
{
    const QMainWindow* widget = TopLevelWidget(window);
    if (!widget) return {};
    for (const auto& edit : kEditItems) {
        if (itemName != edit.name) continue;
        EditTarget* target = EditTargetOf(TextFocus(*widget));
        if (!target || !target->CanEdit(edit.command)) return {};
        return [target, command = edit.command] { target->Edit(command); };
    }
    return {};
}

}  // namespace

std::function<void()> MenuCommand(Window& window, const std::shared_ptr<MenuItem>& item)
{
    const std::string& name = item->Name();
    if (window.HasMenuHandler(name)) return [&window, name] { window.HandleMenuCommand(name); };
    if (item->HasOwnAction()) return [item] { item->Event_Action(); };
    return EditCommandFor(window, name);
}

}  // namespace platform
