/*
 * A Label keeps its text in the control's design, which a LabelWidget in the owner's content area
 * shows.
 */
#include "platform/label.h"

#include "platform/qt/label_widget.h"
#include "platform/qt/rect_control_impl.h"

namespace platform {

Label::Label(Window& owner) : TextControl(owner, MakeControlImpl<LabelWidget>(owner, TargetKind::Label)) {}

std::string Label::Text() const { return impl().design.text; }

void Label::SetText(const std::string& text)
{
    impl().design.text = text;
    // Shows the whole design at once, even if it was never shown before.
    impl().ShowDesign();
}

}  // namespace platform
