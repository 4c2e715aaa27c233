/*
 * Builds a bevel button whose widget comes from the plug-in table, and passes the widget's
 * mouse-down and click on to the handlers that code binds; binding again replaces the old handler.
 */
#include "platform/bevel_button.h"

#include "platform/qt/bevel_button_widget.h"
#include "platform/qt/rect_control_impl.h"
#include "platform/runtime.h"

namespace platform {

namespace {

// Bevel buttons come from the plug-in table, which start-up sets up.
std::unique_ptr<RectControl::Impl> MakeBevelButtonImpl(Window& owner)
{
    if (!PluginEntrypointsReady()) throw RuntimeException("BevelButton: the plug-in table is not set up");
    return MakeControlImpl<BevelButtonWidget>(owner, TargetKind::BevelButton);
}

}  // namespace

BevelButton::BevelButton(Window& owner) : TextControl(owner, MakeBevelButtonImpl(owner)) {}

std::string BevelButton::Caption() const { return impl().design.caption; }

void BevelButton::BindMouseDown(MouseDownHandler handler) { mouseDown_ = std::move(handler); }

void BevelButton::BindAction(ActionHandler handler) { action_ = std::move(handler); }

// With no handler the answer is false, so the widget lets the press go on toward a click.
bool BevelButton::RaiseMouseDown(std::int32_t x, std::int32_t y) { return mouseDown_ ? mouseDown_(*this, x, y) : false; }

void BevelButton::RaiseAction()
{
    if (action_) action_(*this);
}

}  // namespace platform
