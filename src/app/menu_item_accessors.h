/*
 * A mixin for a window class Wnd, which must derive from MenuItemAccessors<Wnd> and supply
 * MenuBar(). Each accessor names one item that MenuBar1 builds and returns it as the class it was
 * built with. Nothing is cached, so a replaced bar shows on the next call.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/exceptions.h"
#include "platform/menu_item.h"

// The menu-item accessors of a window that shows the shared menu bar: each
// looks its item up by name in the window's bar on every call.
template <class Wnd>
class MenuItemAccessors {
public:
    std::shared_ptr<platform::MenuItem> InfoMenu() const { return Find<platform::MenuItem>("InfoMenu"); }
    std::shared_ptr<platform::MenuItem> InfoItem() const { return Find<platform::MenuItem>("InfoItem"); }
    std::shared_ptr<platform::MenuItem> ControlItem() const { return Find<platform::MenuItem>("ControlItem"); }
    std::shared_ptr<platform::MenuItem> EditMenu() const { return Find<platform::MenuItem>("EditMenu"); }
    std::shared_ptr<platform::MenuItem> EditSelectAll() const { return Find<platform::MenuItem>("EditSelectAll"); }
    // UntitledMenu0 and UntitledMenu1 are the Edit menu's "-" items, appended with no shortcut
    // set.
    std::shared_ptr<platform::MenuItem> UntitledMenu0() const { return Find<platform::MenuItem>("UntitledMenu0"); }
    std::shared_ptr<platform::MenuItem> EditClear() const { return Find<platform::MenuItem>("EditClear"); }
    std::shared_ptr<platform::MenuItem> EditPaste() const { return Find<platform::MenuItem>("EditPaste"); }
    std::shared_ptr<platform::MenuItem> EditCopy() const { return Find<platform::MenuItem>("EditCopy"); }
    std::shared_ptr<platform::MenuItem> EditCut() const { return Find<platform::MenuItem>("EditCut"); }
    std::shared_ptr<platform::MenuItem> UntitledMenu1() const { return Find<platform::MenuItem>("UntitledMenu1"); }
    std::shared_ptr<platform::MenuItem> EditUndo() const { return Find<platform::MenuItem>("EditUndo"); }
    std::shared_ptr<platform::MenuItem> FileMenu() const { return Find<platform::MenuItem>("FileMenu"); }
    // MenuBar1 builds AboutItem as a PrefsMenuItem and FileQuit as a QuitMenuItem; the other items
    // are plain MenuItems.
    std::shared_ptr<platform::PrefsMenuItem> AboutItem() const { return Find<platform::PrefsMenuItem>("AboutItem"); }
    std::shared_ptr<platform::QuitMenuItem> FileQuit() const { return Find<platform::QuitMenuItem>("FileQuit"); }

private:
    template <class Item>
    std::shared_ptr<Item> Find(std::string_view name) const
    {
        // The downcast to Wnd holds only because Wnd derives from this template.
        const auto bar = static_cast<const Wnd&>(*this).MenuBar();
        // The bar passes through Checked before Lookup, and RuntimeCheckCast returns the item
        // found under `name` as Item.
        return platform::RuntimeCheckCast<Item>(platform::Checked(bar).Lookup(name));
    }
};
