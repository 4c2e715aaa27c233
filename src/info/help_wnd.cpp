/*
 * Builds the help window: the shared menu bar, its window record and one text area made from the
 * help records. Its one menu action, for ControlItem, shows the calculator window.
 */
#include "info/help_wnd.h"

#include "app/control_creation.h"
#include "app/menu_bar1.h"
#include "app/window_accessor.h"
#include "calculator/control_wnd.h"
#include "platform/delegate.h"
#include "resources/help_records.h"
#include "resources/window_records.h"

void helpWnd::Layout()
{
    SetMenuBar(instance::MenuBar1());
    platform::SetProperties(*this, resources::records::window::helpWnd());
}

void helpWnd::CreateControls() { CreateControls0(); }

void helpWnd::CreateControls0()
{
    app::CreateTextControl<platform::TextArea>(*this, "EditField1", 12.0f, resources::records::helpWnd::EditField1());
}

std::shared_ptr<platform::TextArea> helpWnd::EditField1() const
{
    return app::FindControl<platform::TextArea>(*this, "EditField1");
}

void helpWnd::AddMenuHandlers(platform::Window& window)
{
    auto& self = platform::Checked(platform::RuntimeCheckCast<helpWnd>(window.shared_from_this()));
    // Only ControlItem is registered here; the entry keeps a reference to this window, which
    // Checked confirms is a helpWnd.
    AddMenuHandler("ControlItem", platform::MenuHandlerEntry(self, &helpWnd::ControlItem_Action));
}

bool helpWnd::ControlItem_Action()
{
    platform::Checked(instance::ControlWnd()).Show();
    return true;
}

namespace instance {
std::shared_ptr<::helpWnd> helpWnd() { return app::ImplicitInstance<::helpWnd>(); }
}
