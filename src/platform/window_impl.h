#pragma once

// Internal to the framework: what a window holds beside its controls and
// menu handlers.

#include <QPointer>
#include <memory>

#include "platform/design.h"
#include "platform/window.h"
#include "platform/window_widget.h"

namespace platform {

struct Window::Impl {
    WindowDesign design;
    // Null once the window is closed.
    QPointer<WindowWidget> widget;
    std::shared_ptr<platform::MenuBar> menuBar;
};

}  // namespace platform
