#pragma once

// Internal to the framework: what every control's widget does for its
// control. The widget may outlive its control (Qt deletes it later), so it
// reaches the control only while attached.

#include "platform/qt/qt_side_guard.h"

#include <memory>

#include "platform/qt/qt_bridge.h"
#include "platform/rect_control.h"

namespace platform {

struct ControlDesign;

class ControlView {
public:
    virtual ~ControlView() = default;

    // Shows the properties of the control's own kind: font, colours, text.
    virtual void ShowDesign(const ControlDesign& design) = 0;
    // Labels and frames never take the keyboard focus.
    virtual bool TakesFocus() const { return true; }
    // Code has given the widget the focus.
    virtual void ShowFocusGivenByCode() {}

    void Attach(RectControl& control) { control_ = &control; }
    void Detach() { control_ = nullptr; }
    RectControl* AttachedControl() const { return control_; }

protected:
    // Calls `call` with the attached control, guarded, keeping the control
    // alive meanwhile: a handler may close the window that holds it.
    template <class Control, class Call>
    void Raise(Call&& call)
    {
        Guarded([&] {
            if (!control_) return;
            const std::shared_ptr<RectControl> keep = control_->shared_from_this();
            call(static_cast<Control&>(*keep));
        });
    }

private:
    RectControl* control_ = nullptr;
};

}  // namespace platform
