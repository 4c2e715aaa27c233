// The calculator window's buttons, banner, menu commands and window events.

#include "calculator/control_wnd.h"
#include "info/about_wnd.h"
#include "info/help_wnd.h"
#include "platform/delegate.h"
#include "platform/exceptions.h"
#include "platform/runtime.h"

using platform::Checked;

// Acts when the button goes down, not when it is released.
bool ControlWnd::ClearBtn_MouseDown(platform::BevelButton&, std::int32_t, std::int32_t)
{
    // Clears the result first, then both inputs, and puts the cursor back in the pretest field;
    // returning false lets the click go on.
    Checked(PostFld()).SetText("");
    Checked(PreFld()).SetText("");
    Checked(LikeFld()).SetText("");
    Checked(PreFld()).SetFocus();
    return false;
}

// Shows the same help window as the Info menu item, and also acts on mouse down.
bool ControlWnd::helpBtn_MouseDown(platform::BevelButton&, std::int32_t, std::int32_t)
{
    Checked(instance::helpWnd()).Show();
    return false;
}

void ControlWnd::Canvas1_MouseEnter(platform::Canvas&) { Checked(Copyright()).SetVisible(true); }

void ControlWnd::Canvas1_MouseExit(platform::Canvas&) { Checked(Copyright()).SetVisible(false); }

void ControlWnd::AddMenuHandlers(platform::Window& window)
{
    // The window is cast back to ControlWnd, and Checked raises NilObjectException if it is of
    // another class; each entry keeps a reference to it under a menu item's name.
    auto& self = Checked(platform::RuntimeCheckCast<ControlWnd>(window.shared_from_this()));
    AddMenuHandler("FileQuit", platform::MenuHandlerEntry(self, &ControlWnd::FileQuit_Action));
    AddMenuHandler("InfoItem", platform::MenuHandlerEntry(self, &ControlWnd::InfoItem_Action));
    AddMenuHandler("AboutItem", platform::MenuHandlerEntry(self, &ControlWnd::AboutItem_Action));
}

void ControlWnd::Event_Open() { Checked(PreFld()).SetFocus(); }

// Closing the calculator ends the application.
void ControlWnd::Event_Close() { platform::Quit(0); }

bool ControlWnd::FileQuit_Action()
{
    platform::Quit(0);
    return true;
}

bool ControlWnd::InfoItem_Action()
{
    Checked(instance::helpWnd()).Show();
    return true;
}

bool ControlWnd::AboutItem_Action()
{
    Checked(instance::AboutWnd()).Show();
    return true;
}
