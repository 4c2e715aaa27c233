#pragma once

#include <functional>
#include <memory>

#include "platform/rect_control.h"

namespace platform {

class Picture;

// A drawing area that shows its backdrop picture.
class Canvas : public RectControl {
public:
    // Events 4 and 5: the mouse entered or left the canvas.
    using MouseHandler = std::function<void(Canvas& canvas)>;

    explicit Canvas(Window& owner);

    std::shared_ptr<Picture> Backdrop() const { return backdrop_; }
    void SetBackdrop(std::shared_ptr<Picture> picture);

    void BindMouseEnter(MouseHandler handler);
    void BindMouseExit(MouseHandler handler);
    void RaiseMouseEnter();
    void RaiseMouseExit();

private:
    std::shared_ptr<Picture> backdrop_;
    MouseHandler mouseEnter_;
    MouseHandler mouseExit_;
};

}  // namespace platform
