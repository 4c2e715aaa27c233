#include "platform/qt/canvas_widget.h"

#include <QApplication>
#include <QPainter>
#include <QSinglePointEvent>
#include <QWindow>

#include "platform/canvas.h"

namespace platform {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) { qApp->installEventFilter(this); }

void CanvasWidget::ShowDesign(const ControlDesign& /*design*/) {}

void CanvasWidget::ShowBackdrop(const QImage& image)
{
    backdrop_ = image;
    update();
}

void CanvasWidget::paintEvent(QPaintEvent* /*event*/)
{
    if (backdrop_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), backdrop_);
}

// The mouse is inside while the pointer is on the canvas's rectangle,
// whatever control lies over it there: the copyright line shown over the
// banner must not take the mouse off it, or the banner would hide the line
// at once and show it again, over and over. The widgets' own enter and leave
// cannot tell this (a covered widget hears nothing, and the window's
// background gets no enter on its way), so the canvas follows the pointer
// through its top-level window, which hears of every move over it.
bool CanvasWidget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Enter || type == QEvent::MouseMove || type == QEvent::Leave) &&
        watched == window()->windowHandle()) {
        if (type == QEvent::Leave) SetMouseInside(false);
        else MouseAt(static_cast<QSinglePointEvent*>(event)->position());
    }
    return QWidget::eventFilter(watched, event);
}

void CanvasWidget::MouseAt(const QPointF& position)
{
    SetMouseInside(isVisible() && rect().contains(mapFrom(window(), position.toPoint())));
}

void CanvasWidget::SetMouseInside(bool inside)
{
    if (inside == mouseInside_) return;
    mouseInside_ = inside;
    Raise<Canvas>([inside](Canvas& canvas) { inside ? canvas.RaiseMouseEnter() : canvas.RaiseMouseExit(); });
}

}  // namespace platform
