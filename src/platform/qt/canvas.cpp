/*
 * Builds a canvas on a canvas widget, shows its backdrop picture and passes the widget's mouse
 * enter and exit on to handlers bound by code.
 */
#include "platform/canvas.h"

#include <QImage>

#include "platform/picture.h"
#include "platform/qt/canvas_widget.h"
#include "platform/qt/rect_control_impl.h"

namespace platform {

Canvas::Canvas(Window& owner) : RectControl(owner, MakeControlImpl<CanvasWidget>(owner, TargetKind::Canvas)) {}

void Canvas::SetBackdrop(std::shared_ptr<Picture> picture)
{
    backdrop_ = std::move(picture);
    // A null picture clears the widget with an empty image; with no widget only the picture is
    // kept.
    if (auto* widget = impl().View<CanvasWidget>()) widget->ShowBackdrop(backdrop_ ? ImageOf(*backdrop_) : QImage());
}

void Canvas::BindMouseEnter(MouseHandler handler) { mouseEnter_ = std::move(handler); }

void Canvas::BindMouseExit(MouseHandler handler) { mouseExit_ = std::move(handler); }

void Canvas::RaiseMouseEnter()
{
    if (mouseEnter_) mouseEnter_(*this);
}

void Canvas::RaiseMouseExit()
{
    if (mouseExit_) mouseExit_(*this);
}

}  // namespace platform
