/*
 * A RoundRectangle is a plain RectControl whose widget, RoundRectangleWidget, draws the shape from
 * its design.
 */
#include "platform/round_rectangle.h"

#include "platform/qt/rect_control_impl.h"
#include "platform/qt/round_rectangle_widget.h"

namespace platform {

RoundRectangle::RoundRectangle(Window& owner)
    : RectControl(owner, MakeControlImpl<RoundRectangleWidget>(owner, TargetKind::RoundRectangle))
{
}

}  // namespace platform
