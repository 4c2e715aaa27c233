#include "app/invisible_wnd.h"

#include "app/splash_wait.h"
#include "app/window_accessor.h"
#include "calculator/control_wnd.h"
#include "info/about_wnd.h"
#include "resources/window_records.h"

void InvisibleWnd::Layout() { platform::SetProperties(*this, resources::records::window::InvisibleWnd()); }

void InvisibleWnd::CreateControls() {}

// The splash: the about window for two to three seconds, then the calculator.
// Everything goes through the accessors, the launcher itself included.
void InvisibleWnd::Event_Open()
{
    platform::Checked(instance::AboutWnd()).Show();
    app::WaitForSplash();
    platform::Checked(instance::AboutWnd()).Hide();
    platform::Checked(instance::InvisibleWnd()).Hide();
    platform::Checked(instance::ControlWnd()).Show();
}

namespace instance {
std::shared_ptr<::InvisibleWnd> InvisibleWnd() { return app::ImplicitInstance<::InvisibleWnd>(); }
}
