#pragma once

// Internal to the framework: what a control holds beside its handlers.

#include "platform/qt/qt_side_guard.h"

#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/exceptions.h"
#include "platform/internal/design.h"
#include "platform/qt/control_view.h"
#include "platform/qt/qt_bridge.h"
#include "platform/rect_control.h"

namespace platform {

struct RectControl::Impl {
    Impl(Window& owner, TargetKind kind, QWidget* widget);
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Shows the whole design on the widget.
    void ShowDesign();
    // What code sets before the control's record is kept, and shown with the
    // record: showing it step by step would resolve fonts again and again.
    void ShowDesignIfShownBefore();
    // Places every control of the window that shows its design anew, as
    // its locks tie it to the edges of the window's content area.
    static void LayOut(const Window& window);

    // The widget as its own class; null once the window's widgets are gone.
    template <class Widget>
    Widget* View() const
    {
        return dynamic_cast<Widget*>(widget.data());
    }

    std::weak_ptr<Window> owner;
    TargetKind kind;
    ControlDesign design;
    QPointer<QWidget> widget;
    bool designShown = false;

private:
    void Place();
    void OrderFocusChain() const;
};

// A control's Impl with a new widget of class `Widget` in the owner's
// content area.
template <class Widget>
std::unique_ptr<RectControl::Impl> MakeControlImpl(Window& owner, TargetKind kind)
{
    QWidget* content = ContentWidget(owner);
    if (!content) throw NilObjectException("the control's window is closed");
    return std::make_unique<RectControl::Impl>(owner, kind, new Widget(content));
}

}  // namespace platform
