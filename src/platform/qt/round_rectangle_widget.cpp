/*
 * Draws a filled, bordered rounded rectangle once into a cached pixmap at the screen's pixel ratio
 * and repaints from that cache. ShowDesign and resizeEvent drop the cache, so the next paintEvent
 * draws the shape anew.
 */
#include "platform/qt/round_rectangle_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/control_look.h"

namespace platform {

RoundRectangleWidget::RoundRectangleWidget(QWidget* parent) : QWidget(parent) {}

void RoundRectangleWidget::ShowDesign(const ControlDesign& design)
{
    fill_ = design.fillColor;
    border_ = design.borderColor;
    borderWidth_ = design.borderWidth;
    oval_ = QSizeF(design.ovalWidth, design.ovalHeight);
    drawn_ = QPixmap();
    update();
}

void RoundRectangleWidget::resizeEvent(QResizeEvent* event)
{
    drawn_ = QPixmap();
    QWidget::resizeEvent(event);
}

void RoundRectangleWidget::paintEvent(QPaintEvent* event)
{
    if (drawn_.isNull()) {
        const qreal ratio = devicePixelRatioF();
        // Sized in device pixels: at a ratio of 2, a 100×50 widget gets a 200×100 pixmap that
        // stays sharp on the screen.
        drawn_ = QPixmap(size() * ratio);
        drawn_.setDevicePixelRatio(ratio);
        drawn_.fill(Qt::transparent);
        QPainter shape(&drawn_);
        DrawShape(shape);
    }
    QPainter painter(this);
    // Copies only the area being repainted; its logical rectangle is scaled by the ratio to pick
    // the matching device pixels.
    painter.drawPixmap(event->rect(), drawn_, QRectF(event->rect().topLeft() * drawn_.devicePixelRatio(),
                                                     event->rect().size() * drawn_.devicePixelRatio()));
}

// The border lies inside the rectangle; the oval is the corner ellipse's
// full width and height.
void RoundRectangleWidget::DrawShape(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColorOf(fill_));
    if (borderWidth_ > 0) painter.setPen(QPen(QColorOf(border_), borderWidth_));
    else painter.setPen(Qt::NoPen);
    // Half the pen width in, since a pen straddles its path: a border of 4 is drawn 2 from the
    // edge and lies fully inside.
    const qreal inset = borderWidth_ / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), oval_.width() / 2,
                            oval_.height() / 2);
}

}  // namespace platform
