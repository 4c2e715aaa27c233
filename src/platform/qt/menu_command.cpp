/*
 * MenuCommand returns a callable rather than running it, so the same choice serves both enabling
 * items while a menu is open and RunMenuCommand's running them. ShortcutOf maps an item's stored
 * shortcut text to Qt's form.
 */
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
    // The bar has no edit target of its own; while it holds the focus, the widget it took it from
    // is used instead, which is null if that widget is gone.
    if (const auto* bar = dynamic_cast<const MenuBarWidget*>(focus)) return bar->FocusBefore();
    return focus;
}

std::function<void()> EditCommandFor(Window& window, const std::string& itemName)
{
    const QMainWindow* widget = TopLevelWidget(window);
    if (!widget) return {};
    for (const auto& edit : kEditItems) {
        // Only an item whose name matches an entry of kEditItems maps to an Edit command; the
        // first match decides.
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

void RunMenuCommand(const QWidget& widget, const std::shared_ptr<MenuItem>& item)
{
    Window* window = WindowOfWidget(&widget);
    if (!window) return;
    // Holds the window alive while the command runs, even if a handler drops every other reference
    // to it.
    const auto keep = window->shared_from_this();
    if (const auto command = MenuCommand(*window, item)) command();
}

QKeySequence ShortcutOf(const MenuItem& item)
{
    const auto& shortcut = item.KeyboardShortcut();
    if (!shortcut || shortcut->empty()) return {};
    QString text = ToQString(*shortcut);
    // "Cmd+S" becomes "Ctrl+S"; PortableText reads English modifier names such as Shift+ and Alt+.
    text.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

}  // namespace platform
