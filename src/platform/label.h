#pragma once

#include <string>

#include "platform/rect_control.h"

namespace platform {

// Static text; lines in its text are separated by CR (0x0D).
class Label : public TextControl {
public:
    explicit Label(Window& owner);

    std::string Text() const;
    void SetText(const std::string& text);
};

}  // namespace platform
