/*
 * Gives a window its Qt widget and design, builds it through Constructor and ends it through
 * Close. Constructor makes the window live before Layout, CreateControls, menu handlers and
 * Event_Open run, and unregisters it if any of them throws. Width and Height read the shown
 * content area while visible, else the size the design asks for. Close runs Event_Close and then,
 * thrown or not, unregisters the window and releases its widget; afterwards the calls that test
 * the widget return early.
 */
#include "platform/window.h"

#include <QCoreApplication>

#include "platform/application.h"
#include "platform/internal/design.h"
#include "platform/internal/window_registry.h"
#include "platform/menu_item.h"
#include "platform/qt/content_area.h"
#include "platform/qt/window_impl.h"
#include "platform/rect_control.h"
#include "platform/runtime.h"

namespace platform {
namespace {

std::shared_ptr<const MenuItem> ApplicationMenuBar()
{
    const auto app = App();
    return app ? app->MenuBar() : nullptr;
}

// After its Close event: the window is no longer live and its widget goes.
void Discard(Window& window)
{
    UnregisterLiveWindow(window);
    window.impl().widget->Release();
    window.impl().widget = nullptr;
}

}  // namespace

Window::Window(std::string fullName) : fullName_(std::move(fullName)), impl_(std::make_unique<Impl>())
{
    impl_->widget = new WindowWidget(*this);
    impl_->widget->ShowDesign(impl_->design);
}

Window::~Window()
{
    // Releases the widget only while a QCoreApplication instance still exists and Close has not
    // already released it.
    if (impl_->widget && QCoreApplication::instance()) impl_->widget->Release();
}

void Window::Constructor()
{
    // Registration comes first, so the window is live while its controls and Event_Open run.
    RegisterLiveWindow(shared_from_this());
    try {
        Layout();
        CreateControls();
        AddMenuHandlers(*this);
        Event_Open();
    } catch (...) {
        // A window whose building failed is not live: the next access builds anew.
        UnregisterLiveWindow(*this);
        throw;
    }
    // Reached only when the build succeeded, so a throw above leaves the window hidden.
    if (impl_->design.visible) Show();
}

// Once the application is ending nothing comes back on screen, though code
// may still run until the event loop ends.
void Window::Show()
{
    if (!impl_->widget || QuitRequested()) return;
    // The application's menu bar serves a window that shows none of its own:
    // its shortcuts (Ctrl+Q) act there too.
    impl_->widget->ServeShortcutsOf(impl_->menuBar ? nullptr : ApplicationMenuBar());
    impl_->widget->ShowInFront(impl_->design);
}

void Window::Hide()
{
    if (impl_->widget) impl_->widget->hide();
}

bool Window::Visible() const
{
    return impl_->widget && impl_->widget->isVisible();
}

std::string Window::Title() const
{
    return impl_->design.title;
}

std::int32_t Window::Width() const
{
    // The content area's width; while hidden, the width the design would give it.
    return impl_->widget && impl_->widget->isVisible() ? impl_->widget->Content()->width()
                                                         : ContentSizeFor(impl_->design).width();
}

std::int32_t Window::Height() const
{
    return impl_->widget && impl_->widget->isVisible() ? impl_->widget->Content()->height()
                                                         : ContentSizeFor(impl_->design).height();
}

std::shared_ptr<platform::MenuBar> Window::MenuBar() const
{
    return impl_->menuBar;
}

void Window::SetMenuBar(std::shared_ptr<platform::MenuBar> bar)
{
    impl_->menuBar = std::move(bar);
    if (impl_->widget) impl_->widget->ShowMenuBar(impl_->menuBar.get(), impl_->design);
}

void Window::AddControl(const std::string& name, std::shared_ptr<RectControl> control)
{
    // A second control under the same name replaces the first.
    controls_.insert_or_assign(name, std::move(control));
}

std::shared_ptr<RectControl> Window::ControlByName(std::string_view name) const
{
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

void Window::AddMenuHandler(const std::string& itemName, std::function<bool()> handler)
{
    // A second handler for the same item replaces the first.
    menuHandlers_.insert_or_assign(itemName, std::move(handler));
}

bool Window::HasMenuHandler(std::string_view itemName) const
{
    const auto found = menuHandlers_.find(itemName);
    // A stored but empty handler counts as none.
    return found != menuHandlers_.end() && found->second;
}

bool Window::HandleMenuCommand(std::string_view itemName)
{
    const auto found = menuHandlers_.find(itemName);
    // False for an unknown item, an empty handler, or a handler that returns false.
    return found != menuHandlers_.end() && found->second && found->second();
}

bool Window::HasProperty(std::string_view key) const
{
    return TargetHasProperty(TargetKind::Window, key);
}

void Window::StoreProperty(std::string_view key, const RecordValue& value)
{
    SetDesignProperty(impl_->design, key, value);
}

void Window::ShowProperties()
{
    if (impl_->widget) impl_->widget->ShowDesign(impl_->design);
}

void Window::CloseByUser()
{
    Close();
}

void Window::Close()
{
    if (!impl_->widget) return;
    // This shared_ptr keeps the object alive through Discard, so impl_ stays valid after the
    // registry lets go.
    const auto keep = weak_from_this().lock();  // unregistering may drop the last reference
    try {
        Event_Close();
    } catch (...) {
        // Discarded even when Event_Close throws, so a failed close still leaves the window
        // unregistered and without a widget.
        Discard(*this);
        throw;
    }
    Discard(*this);
}

}  // namespace platform
