#pragma once

// Internal to the framework: what a window holds beside its controls and
// menu handlers.

#include "platform/qt/qt_side_guard.h"

#include <QPointer>
#include <memory>

#include "platform/internal/design.h"
#include "platform/qt/window_widget.h"
#include "platform/window.h"

namespace platform {

struct Window::Impl {
    WindowDesign design;
    // Null once the window is closed.
    QPointer<WindowWidget> widget;
    std::shared_ptr<platform::MenuBar> menuBar;
};

}  // namespace platform
