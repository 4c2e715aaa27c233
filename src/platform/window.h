#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/record.h"

namespace platform {

class MenuBar;
class RectControl;

// A window of the program. Made with std::make_shared and then built with
// Constructor(); from then on it is live (found by GetImplicitWindow under
// its full name) until the user closes it or the application quits. The
// framework keeps it alive meanwhile.
class Window : public PropertyTarget, public std::enable_shared_from_this<Window> {
public:
    explicit Window(std::string fullName);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Registers the window as live, then raises Layout, CreateControls and
    // AddMenuHandlers once each, in this order, and Open after them.
    void Constructor();

    const std::string& FullName() const { return fullName_; }
    // Does nothing once the application is ending (after Quit or an
    // unhandled exception): every window is off the screen then.
    void Show();
    // Takes the window off the screen without closing it.
    void Hide();
    bool Visible() const;
    // The designed title; where it is empty, the title bar shows the
    // application's name.
    std::string Title() const;
    // The content area's size, without frame and menu bar.
    std::int32_t Width() const;
    std::int32_t Height() const;

    std::shared_ptr<platform::MenuBar> MenuBar() const;
    // Attaches the bar; the window shows it as a menu bar of its own.
    void SetMenuBar(std::shared_ptr<platform::MenuBar> bar);

    // A new control made for this window, not yet constructed or registered.
    template <class Control>
    std::shared_ptr<Control> New() { return std::make_shared<Control>(*this); }
    void AddControl(const std::string& name, std::shared_ptr<RectControl> control);
    // The control registered under `name`, or none.
    std::shared_ptr<RectControl> ControlByName(std::string_view name) const;

    // Makes `handler` this window's handler of the menu item named `itemName`.
    void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
    bool HasMenuHandler(std::string_view itemName) const;
    // Runs the handler bound to the item; false when there is none.
    bool HandleMenuCommand(std::string_view itemName);

    bool HasProperty(std::string_view key) const override;
    void StoreProperty(std::string_view key, const RecordValue& value) override;
    void ShowProperties() override;

    // Delivered by the framework; public so that the Qt glue and the test
    // driver reach them. Programs override the protected events below.
    bool RaiseKeyDown(const std::string& key) { return Event_KeyDown(key); }
    bool RaiseMouseDown(std::int32_t x, std::int32_t y) { return Event_MouseDown(x, y); }
    // Closed by the user: raises Close, then the window is no longer live.
    void CloseByUser();

    struct Impl;
    Impl& impl() const { return *impl_; }

protected:
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers(Window& /*window*/) {}
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual bool Event_KeyDown(const std::string& /*key*/) { return false; }
    virtual bool Event_MouseDown(std::int32_t /*x*/, std::int32_t /*y*/) { return false; }

private:
    friend void FinalizeFramework();
    void Close();

    std::string fullName_;
    std::unique_ptr<Impl> impl_;
    std::map<std::string, std::shared_ptr<RectControl>, std::less<>> controls_;
    std::map<std::string, std::function<bool()>, std::less<>> menuHandlers_;
};

// The live window registered under a class's full name, or none. A hidden
// window is still found; a closed one is not.
std::shared_ptr<Window> GetImplicitWindow(std::string_view fullName);
// Every live window, in the order they were built.
std::vector<std::shared_ptr<Window>> LiveWindows();

// Window classes by full name, each with the factory that makes an object of
// the class; registered once at start-up.
void RegisterWindowClass(const std::string& fullName, std::function<std::shared_ptr<Window>()> factory);
bool IsWindowClassRegistered(std::string_view fullName);
// A new, not yet built object of the registered class.
std::shared_ptr<Window> RuntimeNewObject(std::string_view fullName);

}  // namespace platform
