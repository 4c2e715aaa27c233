#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A menu item; a menu is an item with children and the menu bar an item
// whose children are the menus. Items are known by Name. The tree is a model:
// every window that attaches the bar shows it as a menu bar of its own.
class MenuItem {
public:
    MenuItem() = default;
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    // The parameterless constructor, run after the object is made.
    virtual void Constructor() {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Shown text: "&" marks the mnemonic, "-" alone makes a separator.
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // "Cmd+" and one capital letter, the empty text, or never set.
    const std::optional<std::string>& KeyboardShortcut() const { return shortcut_; }
    void SetKeyboardShortcut(std::string shortcut) { shortcut_ = std::move(shortcut); }
    bool AutoEnable() const { return autoEnable_; }
    void SetAutoEnable(bool on) { autoEnable_ = on; }

    bool IsSeparator() const { return text_ == "-"; }

    void Append(std::shared_ptr<MenuItem> item);
    int32_t Count() const { return static_cast<int32_t>(children_.size()); }
    std::shared_ptr<MenuItem> Item(int32_t index) const;
    // The direct child with that name, or none.
    std::shared_ptr<MenuItem> Child(std::string_view name) const;
    // The item with that name anywhere below this one, or none.
    std::shared_ptr<MenuItem> Lookup(std::string_view name) const;

    // The item class's own action, run when the front window has no handler
    // bound to the item's name; true when it did something.
    virtual bool Event_Action() { return false; }
    // Whether the item's own action does anything.
    virtual bool HasOwnAction() const { return false; }

private:
    std::string name_;
    std::string text_;
    std::optional<std::string> shortcut_;
    bool autoEnable_ = false;
    std::vector<std::shared_ptr<MenuItem>> children_;
};

// The framework's quit command: asks the application to end with code 0.
bool QuitMenuAction();
// The framework's preferences command: nothing to do on this desktop.
bool PrefsMenuAction();

class QuitMenuItem : public MenuItem {
public:
    bool Event_Action() override { return QuitMenuAction(); }
    bool HasOwnAction() const override { return true; }
};

class PrefsMenuItem : public MenuItem {
public:
    bool Event_Action() override { return PrefsMenuAction(); }
};

class MenuBar : public MenuItem {};

}  // namespace platform
