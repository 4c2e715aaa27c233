/*
 * Keeps a text area's text in its design and shows it on the widget when one exists; reading
 * returns the design's copy.
 */
#include "platform/text_area.h"

#include "platform/qt/rect_control_impl.h"
#include "platform/qt/text_area_widget.h"

namespace platform {

TextArea::TextArea(Window& owner) : TextControl(owner, MakeControlImpl<TextAreaWidget>(owner, TargetKind::TextArea)) {}

std::string TextArea::Text() const { return impl().design.text; }

void TextArea::SetText(const std::string& text)
{
    impl().design.text = text;
    if (auto* widget = impl().View<TextAreaWidget>()) widget->ShowText(text);
}

}  // namespace platform
