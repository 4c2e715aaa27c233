/*
 * Keeps a text field's text in its design, shows it on the widget when there is one, and holds the
 * KeyDown and TextChange handlers the widget raises.
 */
#include "platform/text_field.h"

#include "platform/qt/rect_control_impl.h"
#include "platform/qt/text_field_widget.h"

namespace platform {

TextField::TextField(Window& owner) : TextControl(owner, MakeControlImpl<TextFieldWidget>(owner, TargetKind::TextField)) {}

std::string TextField::Text() const { return impl().design.text; }

void TextField::SetText(const std::string& text)
{
    impl().design.text = text;
    if (auto* widget = impl().View<TextFieldWidget>()) widget->ShowText(text);
}

void TextField::BindKeyDown(KeyDownHandler handler) { keyDown_ = std::move(handler); }

void TextField::BindTextChange(TextChangeHandler handler) { textChange_ = std::move(handler); }

// With no handler bound, no key is swallowed.
bool TextField::RaiseKeyDown(const std::string& key) { return keyDown_ ? keyDown_(*this, key) : false; }

void TextField::RaiseTextChange()
{
    if (textChange_) textChange_(*this);
}

}  // namespace platform
