/*
 * Draws a bevel button's widget from its control's design and reports to the attached BevelButton.
 * A left press asks the button's mouse-down handler first and reaches QPushButton only when the
 * handler declines, so only then can it become a click and raise the action.
 */
#include "platform/qt/bevel_button_widget.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/bevel_button.h"

namespace platform {

namespace {

// The face of a button that has no colour of its own.
const QColor kPlainFace(244, 244, 244);

}  // namespace

BevelButtonWidget::BevelButtonWidget(QWidget* parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, [this] { Raise<BevelButton>([](BevelButton& button) { button.RaiseAction(); }); });
}

void BevelButtonWidget::ShowDesign(const ControlDesign& design)
{
    setFont(FontOf(design));
    setText(ToQString(design.caption));
    face_ = design.hasBackColor ? QColorOf(design.backColor) : kPlainFace;
    textColor_ = QColorOf(design.textColor);
    bevel_ = BevelLookOf(design.bevel);
    update();
}

void BevelButtonWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint position = event->position().toPoint();
        bool kept = true;  // a handler that failed keeps the click
        Raise<BevelButton>([&](BevelButton& button) { kept = button.RaiseMouseDown(position.x(), position.y()); });
        // A kept press is accepted here, so the button never goes down and no click follows.
        if (kept) {
            event->accept();
            return;
        }
    }
    QPushButton::mousePressEvent(event);
}

// A light face that darkens while pressed, a thin darker edge and the
// caption centred.
void BevelButtonWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the fill darkens while pressed; the border below keeps the colour of the unpressed
    // face.
    const QColor face = isDown() ? face_.darker(115) : face_;
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, face.lighter(106));
    shade.setColorAt(1, face.darker(110));
    painter.setBrush(shade);
    if (bevel_.borderWidth > 0) painter.setPen(QPen(face_.darker(170), bevel_.borderWidth));
    else painter.setPen(Qt::NoPen);
    // Inset by half the border so the stroke stays inside the widget: a 1-pixel border on an 80 by
    // 24 widget gives a 79 by 23 body, which clips a 1e6 radius to 11.5.
    const qreal inset = bevel_.borderWidth / 2.0;
    const QRectF body = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const qreal radius = std::min({bevel_.cornerRadius, body.width() / 2, body.height() / 2});
    painter.drawRoundedRect(body, radius, radius);

    // A disabled button ignores the design's text colour and takes the palette's disabled text
    // colour.
    painter.setPen(isEnabled() ? textColor_ : palette().color(QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(body.adjusted(2, 2, -2, -2), std::max<qreal>(radius - 2, 0), std::max<qreal>(radius - 2, 0));
    }
}

}  // namespace platform
