#pragma once

// Internal to the framework: the widget of a RoundRectangle; the controls
// it encloses are its children.

#include "platform/qt/qt_side_guard.h"

#include <QPixmap>
#include <QWidget>

#include "platform/internal/design.h"
#include "platform/qt/control_view.h"

namespace platform {

class RoundRectangleWidget : public QWidget, public ControlView {
public:
    explicit RoundRectangleWidget(QWidget* parent);

    void ShowDesign(const ControlDesign& design) override;
    bool TakesFocus() const override { return false; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawShape(QPainter& painter) const;

    Color fill_, border_;
    int borderWidth_ = 1;
    QSizeF oval_;
    // The shape drawn once: a caret blinking in a field inside the frame
    // repaints the frame beneath it twice a second.
    QPixmap drawn_;
};

}  // namespace platform
