#include "platform/canvas_widget.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>

#include "platform/canvas.h"

namespace platform {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {}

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

// A control shown over the canvas (the copyright line over the banner) takes
// the mouse from it without the mouse leaving the canvas: leaving only
// counts once the mouse is off the canvas's rectangle, or the canvas would
// hide that control again at once and show it again, over and over.
bool CanvasWidget::event(QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        qApp->removeEventFilter(this);
        SetMouseInside(true);
    }
    if (event->type() == QEvent::Leave) {
        if (CoveredUnderMouse()) qApp->installEventFilter(this);
        else SetMouseInside(false);
    }
    return QWidget::event(event);
}

// While the mouse is over a covering control: the next widget it enters
// tells where it went.
bool CanvasWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter && watched != this && !CoveredUnderMouse()) {
        qApp->removeEventFilter(this);
        SetMouseInside(false);
    }
    return QWidget::eventFilter(watched, event);
}

void CanvasWidget::SetMouseInside(bool inside)
{
    if (inside == mouseInside_) return;
    mouseInside_ = inside;
    Raise<Canvas>([inside](Canvas& canvas) { inside ? canvas.RaiseMouseEnter() : canvas.RaiseMouseExit(); });
}

bool CanvasWidget::CoveredUnderMouse() const
{
    const QPoint global = QCursor::pos();
    if (!rect().contains(mapFromGlobal(global))) return false;
    const QWidget* under = QApplication::widgetAt(global);
    return under && under != this && under->window() == window();
}

}  // namespace platform
