#include "app/menu_bar1.h"

#include <optional>
#include <string_view>

#include "platform/exceptions.h"

namespace {

std::shared_ptr<MenuBar1>& SharedMenuBar()
{
    static std::shared_ptr<MenuBar1> bar;
    return bar;
}

// Where an item goes: the bar itself, or the menu of that name on the bar.
constexpr std::string_view kOnBar{};
// A shortcut that is never set, unlike the empty one.
constexpr std::optional<std::string_view> kNotSet{};

// Each item is complete before it is appended, and its menu is looked up
// afresh on the bar.
template <class Item>
void AddItem(platform::MenuItem& bar, std::string_view menu, std::string_view name, std::string_view text,
             std::optional<std::string_view> shortcut)
{
    auto item = std::make_shared<Item>();
    item->Constructor();
    platform::Checked(item).SetName(std::string(name));
    platform::Checked(item).SetAutoEnable(true);
    platform::Checked(item).SetText(std::string(text));
    if (shortcut) platform::Checked(item).SetKeyboardShortcut(std::string(*shortcut));
    if (menu.empty())
        bar.Append(item);
    else
        platform::Checked(bar.Child(menu)).Append(item);
}

}  // namespace

void MenuBar1::Constructor()
{
    Untitled0();
    Untitled1();
    Untitled2();
}

void MenuBar1::Untitled0()
{
    AddItem<platform::MenuItem>(*this, kOnBar, "FileMenu", "&File", "");
    AddItem<platform::QuitMenuItem>(*this, "FileMenu", "FileQuit", "&Quit", "Cmd+Q");
    AddItem<platform::PrefsMenuItem>(*this, "FileMenu", "AboutItem", "About Noverra", "");
}

void MenuBar1::Untitled1()
{
    AddItem<platform::MenuItem>(*this, kOnBar, "EditMenu", "&Edit", "");
    AddItem<platform::MenuItem>(*this, "EditMenu", "EditUndo", "&Undo", "Cmd+Z");
    AddItem<platform::MenuItem>(*this, "EditMenu", "UntitledMenu1", "-", kNotSet);
    AddItem<platform::MenuItem>(*this, "EditMenu", "EditCut", "Cu&t", "Cmd+X");
    AddItem<platform::MenuItem>(*this, "EditMenu", "EditCopy", "&Copy", "Cmd+C");
    AddItem<platform::MenuItem>(*this, "EditMenu", "EditPaste", "&Paste", "Cmd+V");
    AddItem<platform::MenuItem>(*this, "EditMenu", "EditClear", "&Delete", "");
    AddItem<platform::MenuItem>(*this, "EditMenu", "UntitledMenu0", "-", kNotSet);
    AddItem<platform::MenuItem>(*this, "EditMenu", "EditSelectAll", "Select &All", "Cmd+A");
}

void MenuBar1::Untitled2()
{
    AddItem<platform::MenuItem>(*this, kOnBar, "InfoMenu", "Window", "");
    AddItem<platform::MenuItem>(*this, "InfoMenu", "ControlItem", "Control", "");
    AddItem<platform::MenuItem>(*this, "InfoMenu", "InfoItem", "Info", "");
}

namespace instance {

// The reference is stored only once the tree is whole: a bar whose building
// failed is dropped, and the next call starts again.
std::shared_ptr<::MenuBar1> MenuBar1()
{
    if (!SharedMenuBar()) {
        auto bar = std::make_shared<::MenuBar1>();
        bar->Constructor();
        SharedMenuBar() = std::move(bar);
    }
    return SharedMenuBar();
}

}  // namespace instance

void ReleaseMenuBar1()
{
    auto bar = std::move(SharedMenuBar());
    SharedMenuBar() = nullptr;
    bar.reset();
}
