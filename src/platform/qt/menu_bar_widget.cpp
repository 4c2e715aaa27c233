/*
 * Builds a window's QMenuBar from the menu model, skipping null items: submenus for items with
 * children, separators, and an action for every other item. An action is enabled through
 * MenuCommand when its menu opens, and it runs RunMenuCommand when triggered. The bar also
 * remembers which widget of its window it took the focus from.
 */
#include "platform/qt/menu_bar_widget.h"

#include <QApplication>
#include <QMenu>

#include "platform/menu_item.h"
#include "platform/qt/menu_command.h"
#include "platform/qt/qt_bridge.h"
#include "platform/window.h"

namespace platform {

MenuBarWidget::MenuBarWidget(const MenuItem& bar, QWidget* parent) : QMenuBar(parent)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Only a widget of the same window counts; focus arriving from another window leaves
        // nothing to give back.
        if (now == this) focusBefore_ = old && old->window() == window() ? old : nullptr;
    });
    for (int32_t index = 0; index < bar.Count(); ++index) {
        const auto menuModel = bar.Item(index);
        if (!menuModel) continue;
        QMenu* menu = addMenu(ToQString(menuModel->Text()));
        menu->setObjectName(ToQString(menuModel->Name()));
        AddItems(*menu, *menuModel);
    }
}

void MenuBarWidget::AddItems(QMenu& menu, const MenuItem& model)
{
    for (int32_t index = 0; index < model.Count(); ++index) {
        const auto item = model.Item(index);
        if (!item) continue;
        if (item->IsSeparator()) {
            menu.addSeparator()->setObjectName(ToQString(item->Name()));
        } else if (item->Count() > 0) {
            QMenu* submenu = menu.addMenu(ToQString(item->Text()));
            submenu->setObjectName(ToQString(item->Name()));
            AddItems(*submenu, *item);
        } else {
            AddCommand(menu, item);
        }
    }
}

// An item that would do nothing shows disabled while its menu is open. It is
// enabled otherwise, so that its shortcut reaches RunMenuCommand, which finds
// out afresh whether there is anything to do.
void MenuBarWidget::AddCommand(QMenu& menu, const std::shared_ptr<MenuItem>& item)
{
    QAction* action = menu.addAction(ToQString(item->Text()));
    action->setObjectName(ToQString(item->Name()));
    action->setShortcut(ShortcutOf(*item));
    // The action is the context object, so this connection goes away with the action.
    connect(&menu, &QMenu::aboutToShow, action, [this, action, item] {
        Guarded([&] {
            Window* window = WindowOfWidget(this);
            // Recomputed on every opening: disabled when no handler, own action or editable focus
            // target applies.
            action->setEnabled(window && MenuCommand(*window, item));
        });
    });
    connect(&menu, &QMenu::aboutToHide, action, [action] { action->setEnabled(true); });
    connect(action, &QAction::triggered, this, [this, item] { Guarded([&] { RunMenuCommand(*this, item); }); });
}

}  // namespace platform
