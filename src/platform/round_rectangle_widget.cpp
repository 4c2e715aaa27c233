#include "platform/round_rectangle_widget.h"

#include <QPainter>

#include "platform/control_look.h"

namespace platform {

RoundRectangleWidget::RoundRectangleWidget(QWidget* parent) : QWidget(parent) {}

void RoundRectangleWidget::ShowDesign(const ControlDesign& design)
{
    fill_ = design.fillColor;
    border_ = design.borderColor;
    borderWidth_ = design.borderWidth;
    oval_ = QSizeF(design.ovalWidth, design.ovalHeight);
    update();
}

// The border lies inside the rectangle; the oval is the corner ellipse's
// full width and height.
void RoundRectangleWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColorOf(fill_));
    if (borderWidth_ > 0) painter.setPen(QPen(QColorOf(border_), borderWidth_));
    else painter.setPen(Qt::NoPen);
    const qreal inset = borderWidth_ / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), oval_.width() / 2,
                            oval_.height() / 2);
}

}  // namespace platform
