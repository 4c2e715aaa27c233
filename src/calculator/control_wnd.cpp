/*
 * Builds the calculator window and finds its controls again. Layout puts the shared menu bar on it
 * and applies the window's record, and CreateControls makes each control from its own record under
 * a fixed name and binds its events to ControlWnd's handlers. Handlers go through WeakDelegate, so
 * the controls hold the window only weakly, and an event that comes after the window is gone
 * raises NilObjectException. The accessors look each control up by the same name on every call, so
 * a renamed control must change in both places.
 */
#include "calculator/control_wnd.h"

#include "app/control_creation.h"
#include "app/menu_bar1.h"
#include "app/window_accessor.h"
#include "platform/delegate.h"
#include "resources/calculator_records.h"
#include "resources/pictures.h"
#include "resources/window_records.h"

namespace records = resources::records::ControlWnd;
using app::CreateTextControl;
using app::Found;
using platform::WeakDelegate;

void ControlWnd::Layout()
{
    SetMenuBar(instance::MenuBar1());
    platform::SetProperties(*this, resources::records::window::ControlWnd());
}

void ControlWnd::CreateControls() { CreateControls0(); }

// The frame comes first: the fields and labels name it as their parent.
void ControlWnd::CreateControls0()
{
    // The frame is made bare and then given its record, while the text controls below take their
    // name, point size and record in one call.
    app::CreateControl<platform::RoundRectangle>(*this, "RoundRectangle1");
    app::ApplyRecord<platform::RoundRectangle>(*this, "RoundRectangle1", records::RoundRectangle1());

    // The fields and labels are made at 14 points, the Clear and compute buttons at 12 and the
    // help button at 24.
    CreateTextControl<platform::TextField>(*this, "PostFld", 14.0f, records::PostFld());
    // The result field gets a key handler but no TextChange handler, so changing its text clears
    // nothing.
    Found<platform::TextField>(*this, "PostFld").BindKeyDown(WeakDelegate(*this, &ControlWnd::PostFld_KeyDown));

    CreateTextControl<platform::TextField>(*this, "LikeFld", 14.0f, records::LikeFld());
    Found<platform::TextField>(*this, "LikeFld").BindKeyDown(WeakDelegate(*this, &ControlWnd::LikeFld_KeyDown));
    Found<platform::TextField>(*this, "LikeFld").BindTextChange(WeakDelegate(*this, &ControlWnd::LikeFld_TextChange));

    CreateTextControl<platform::TextField>(*this, "PreFld", 14.0f, records::PreFld());
    Found<platform::TextField>(*this, "PreFld").BindKeyDown(WeakDelegate(*this, &ControlWnd::PreFld_KeyDown));
    Found<platform::TextField>(*this, "PreFld").BindTextChange(WeakDelegate(*this, &ControlWnd::PreFld_TextChange));

    CreateTextControl<platform::Label>(*this, "PostText", 14.0f, records::PostText());
    CreateTextControl<platform::Label>(*this, "LikeText", 14.0f, records::LikeText());
    CreateTextControl<platform::Label>(*this, "PreText", 14.0f, records::PreText());

    CreateTextControl<platform::BevelButton>(*this, "ClearBtn", 12.0f, records::ClearBtn());
    Found<platform::BevelButton>(*this, "ClearBtn").BindMouseDown(WeakDelegate(*this, &ControlWnd::ClearBtn_MouseDown));

    CreateTextControl<platform::BevelButton>(*this, "helpBtn", 24.0f, records::helpBtn());
    Found<platform::BevelButton>(*this, "helpBtn").BindMouseDown(WeakDelegate(*this, &ControlWnd::helpBtn_MouseDown));

    CreateTextControl<platform::BevelButton>(*this, "computeBtn", 12.0f, records::computeBtn());
    // Compute binds Action, so it runs when the button is released, while Clear and help act on
    // MouseDown.
    Found<platform::BevelButton>(*this, "computeBtn").BindAction(WeakDelegate(*this, &ControlWnd::computeBtn_Action));

    app::CreateCanvas(*this, "Canvas1", &x_Vesk8::Vesk8, records::Canvas1());
    Found<platform::Canvas>(*this, "Canvas1").BindMouseEnter(WeakDelegate(*this, &ControlWnd::Canvas1_MouseEnter));
    Found<platform::Canvas>(*this, "Canvas1").BindMouseExit(WeakDelegate(*this, &ControlWnd::Canvas1_MouseExit));

    CreateTextControl<platform::TextArea>(*this, "Copyright", 12.0f, records::Copyright());
}

// Lookups use the same names as creation; Checked at the call sites raises NilObjectException when
// a lookup finds nothing.
std::shared_ptr<platform::RoundRectangle> ControlWnd::RoundRectangle1() const
{
    return app::FindControl<platform::RoundRectangle>(*this, "RoundRectangle1");
}
std::shared_ptr<platform::TextField> ControlWnd::PostFld() const { return app::FindControl<platform::TextField>(*this, "PostFld"); }
std::shared_ptr<platform::TextField> ControlWnd::LikeFld() const { return app::FindControl<platform::TextField>(*this, "LikeFld"); }
std::shared_ptr<platform::TextField> ControlWnd::PreFld() const { return app::FindControl<platform::TextField>(*this, "PreFld"); }
std::shared_ptr<platform::Label> ControlWnd::PostText() const { return app::FindControl<platform::Label>(*this, "PostText"); }
std::shared_ptr<platform::Label> ControlWnd::LikeText() const { return app::FindControl<platform::Label>(*this, "LikeText"); }
std::shared_ptr<platform::Label> ControlWnd::PreText() const { return app::FindControl<platform::Label>(*this, "PreText"); }
std::shared_ptr<platform::BevelButton> ControlWnd::ClearBtn() const { return app::FindControl<platform::BevelButton>(*this, "ClearBtn"); }
std::shared_ptr<platform::BevelButton> ControlWnd::helpBtn() const { return app::FindControl<platform::BevelButton>(*this, "helpBtn"); }
std::shared_ptr<platform::BevelButton> ControlWnd::computeBtn() const
{
    return app::FindControl<platform::BevelButton>(*this, "computeBtn");
}
std::shared_ptr<platform::Canvas> ControlWnd::Canvas1() const { return app::FindControl<platform::Canvas>(*this, "Canvas1"); }
std::shared_ptr<platform::TextArea> ControlWnd::Copyright() const { return app::FindControl<platform::TextArea>(*this, "Copyright"); }

namespace instance {
// Other windows reach the calculator through this, as the help and about windows do to show it.
std::shared_ptr<::ControlWnd> ControlWnd() { return app::ImplicitInstance<::ControlWnd>(); }
}
