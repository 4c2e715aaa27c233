#pragma once

#include "platform/rect_control.h"

namespace platform {

// A filled rectangle with rounded corners, drawn behind the controls it encloses.
class RoundRectangle : public RectControl {
public:
    explicit RoundRectangle(Window& owner);
};

}  // namespace platform
