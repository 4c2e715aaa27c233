#include "platform/qt/content_area.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/qt_bridge.h"
#include "platform/qt/rect_control_impl.h"
#include "platform/qt/window_impl.h"
#include "platform/window.h"

namespace platform {

ContentArea::ContentArea(QWidget* parent) : QWidget(parent) {}

void ContentArea::SetBackColor(std::optional<QColor> color)
{
    backColor_ = color;
    update();
}

void ContentArea::SetDesignedSize(QSize size)
{
    if (size == designedSize_) return;
    designedSize_ = size;
    LayOutControls();
}

// Filled here rather than through the palette, which the controls would
// inherit.
void ContentArea::paintEvent(QPaintEvent* /*event*/)
{
    if (!backColor_) return;
    QPainter painter(this);
    painter.fillRect(rect(), *backColor_);
}

// Reached by presses that no control took, with any button: a mouse-down is
// a mouse-down, whichever button makes it.
void ContentArea::mousePressEvent(QMouseEvent* event)
{
    Window* window = WindowOfWidget(this);
    if (!window) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint position = event->position().toPoint();
    Guarded([&] {
        const auto keep = window->shared_from_this();
        window->RaiseMouseDown(position.x(), position.y());
    });
}

// Resized by its window: when it first shows and as the user resizes it.
void ContentArea::resizeEvent(QResizeEvent* event)
{
    sized_ = true;
    QWidget::resizeEvent(event);
    LayOutControls();
}

void ContentArea::LayOutControls()
{
    const Window* window = WindowOfWidget(this);
    if (window) Guarded([window] { RectControl::Impl::LayOut(*window); });
}

ContentArea* ContentAreaOf(const Window& window)
{
    const WindowWidget* widget = window.impl().widget;
    return widget ? widget->Content() : nullptr;
}

}  // namespace platform
