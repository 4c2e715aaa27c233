#pragma once

#include <functional>
#include <string>

#include "platform/rect_control.h"

namespace platform {

// A one-line text field.
class TextField : public TextControl {
public:
    // Event 13: the key typed, as text; true swallows the key.
    using KeyDownHandler = std::function<bool(TextField& field, const std::string& key)>;
    // Event 20: the text changed, by the user or by code.
    using TextChangeHandler = std::function<void(TextField& field)>;

    explicit TextField(Window& owner);

    std::string Text() const;
    void SetText(const std::string& text);

    void BindKeyDown(KeyDownHandler handler);
    void BindTextChange(TextChangeHandler handler);

    // What the user's typing and the Qt glue go through; return the handler's
    // result (false when none is bound).
    bool RaiseKeyDown(const std::string& key);
    void RaiseTextChange();

private:
    KeyDownHandler keyDown_;
    TextChangeHandler textChange_;
};

}  // namespace platform
