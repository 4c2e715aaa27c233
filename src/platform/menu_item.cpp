/*
 * Holds a menu item's children in the order they were appended and finds them by index, or by
 * name, directly or anywhere below; also gives the quit and preferences actions.
 */
#include "platform/menu_item.h"

#include <utility>

#include "platform/runtime.h"

namespace platform {

MenuItem::~MenuItem() = default;

void MenuItem::Append(std::shared_ptr<MenuItem> item)
{
    children_.push_back(std::move(item));
}

std::shared_ptr<MenuItem> MenuItem::Item(int32_t index) const
{
    // An index that is negative, equal to Count() or beyond gives null rather than throwing.
    if (index < 0 || index >= Count()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

std::shared_ptr<MenuItem> MenuItem::Child(std::string_view name) const
{
    for (const auto& child : children_) {
        if (child && child->Name() == name) return child;
    }
    return nullptr;
}

std::shared_ptr<MenuItem> MenuItem::Lookup(std::string_view name) const
{
    for (const auto& child : children_) {
        if (!child) continue;
        if (child->Name() == name) return child;
        // Depth first: a match deep inside an earlier child wins over a later sibling with the
        // same name.
        if (auto found = child->Lookup(name)) return found;
    }
    return nullptr;
}

bool QuitMenuAction()
{
    Quit(0);
    return true;
}

bool PrefsMenuAction()
{
    return false;
}

}  // namespace platform
