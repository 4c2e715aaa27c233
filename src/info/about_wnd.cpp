/*
 * Builds the about window from its records, two labels and two canvases with pictures, and lets it
 * give way to the calculator. A mouse press or any key in the window hides it and then shows the
 * calculator window, both reached through their instance accessors. Unlike the calculator and help
 * windows, its Layout sets no menu bar.
 */
#include "info/about_wnd.h"

#include "app/control_creation.h"
#include "app/window_accessor.h"
#include "calculator/control_wnd.h"
#include "resources/about_records.h"
#include "resources/pictures.h"
#include "resources/window_records.h"

namespace records = resources::records::AboutWnd;

namespace {

// Shared by the click handler and the key handler, so both give way in the same order.
void MakeWayForCalculator()
{
    platform::Checked(instance::AboutWnd()).Hide();
    platform::Checked(instance::ControlWnd()).Show();
}

}  // namespace

void AboutWnd::Layout() { platform::SetProperties(*this, resources::records::window::AboutWnd()); }

void AboutWnd::CreateControls() { CreateControls0(); }

void AboutWnd::CreateControls0()
{
    app::CreateTextControl<platform::Label>(*this, "StaticText2", 12.0f, records::StaticText2());
    app::CreateCanvas(*this, "Canvas1", &x_Vesk6::Vesk6, records::Canvas1());
    app::CreateCanvas(*this, "Canvas2", &x_LinesSmall::LinesSmall, records::Canvas2());
    app::CreateTextControl<platform::Label>(*this, "StaticText21", 12.0f, records::StaticText21());
}

std::shared_ptr<platform::Label> AboutWnd::StaticText2() const { return app::FindControl<platform::Label>(*this, "StaticText2"); }
std::shared_ptr<platform::Canvas> AboutWnd::Canvas1() const { return app::FindControl<platform::Canvas>(*this, "Canvas1"); }
std::shared_ptr<platform::Canvas> AboutWnd::Canvas2() const { return app::FindControl<platform::Canvas>(*this, "Canvas2"); }
std::shared_ptr<platform::Label> AboutWnd::StaticText21() const
{
    return app::FindControl<platform::Label>(*this, "StaticText21");
}

bool AboutWnd::Event_MouseDown(std::int32_t, std::int32_t)
{
    MakeWayForCalculator();
    return false;
}

// The key's text is ignored; any key gives way.
bool AboutWnd::Event_KeyDown(const std::string&)
{
    MakeWayForCalculator();
    return false;
}

namespace instance {
std::shared_ptr<::AboutWnd> AboutWnd() { return app::ImplicitInstance<::AboutWnd>(); }
}
