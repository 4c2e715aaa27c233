/*
 * Walks the whole menu tree, submenus included, and gives the window one QAction for each item
 * with a shortcut. The actions are children of this object, and each one runs RunMenuCommand for
 * its item.
 */
#include "platform/qt/menu_shortcuts.h"

#include <QAction>
#include <QWidget>

#include "platform/menu_item.h"
#include "platform/qt/menu_command.h"
#include "platform/qt/qt_bridge.h"

namespace platform {

MenuShortcuts::MenuShortcuts(std::shared_ptr<const MenuItem> bar, QWidget& window)
    : QObject(&window), bar_(std::move(bar))
{
    for (int32_t index = 0; index < bar_->Count(); ++index) Add(bar_->Item(index), window);
}

void MenuShortcuts::Add(const std::shared_ptr<MenuItem>& item, QWidget& window)
{
    if (!item) return;
    for (int32_t index = 0; index < item->Count(); ++index) Add(item->Item(index), window);
    const QKeySequence shortcut = ShortcutOf(*item);
    if (shortcut.isEmpty()) return;
    auto* action = new QAction(this);
    action->setShortcut(shortcut);
    // The window is the context object, so the connection ends with the window that the lambda
    // captures by reference.
    connect(action, &QAction::triggered, &window, [&window, item] { Guarded([&] { RunMenuCommand(window, item); }); });
    window.addAction(action);
}

}  // namespace platform
