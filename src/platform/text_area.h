#pragma once

#include <string>

#include "platform/rect_control.h"

namespace platform {

// A text area; lines in its text are separated by CR (0x0D).
class TextArea : public TextControl {
public:
    explicit TextArea(Window& owner);

    std::string Text() const;
    void SetText(const std::string& text);
};

}  // namespace platform
