#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/rect_control.h"

namespace platform {

// A push button with a caption, colours and a font of its own.
class BevelButton : public TextControl {
public:
    // Event 16: the mouse button went down on it; true keeps the click from
    // the button (no Action follows).
    using MouseDownHandler = std::function<bool(BevelButton& button, std::int32_t x, std::int32_t y)>;
    // Event 17: the button was pressed and released.
    using ActionHandler = std::function<void(BevelButton& button)>;

    explicit BevelButton(Window& owner);

    std::string Caption() const;

    void BindMouseDown(MouseDownHandler handler);
    void BindAction(ActionHandler handler);
    bool RaiseMouseDown(std::int32_t x, std::int32_t y);
    void RaiseAction();

private:
    MouseDownHandler mouseDown_;
    ActionHandler action_;
};

}  // namespace platform
