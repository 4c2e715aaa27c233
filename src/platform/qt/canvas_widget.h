#pragma once

// Internal to the framework: the widget of a Canvas. It draws its backdrop
// and tells its canvas when the mouse comes over it and leaves it; mouse
// presses go on to the window.

#include "platform/qt/qt_side_guard.h"

#include <QImage>
#include <QWidget>

#include "platform/qt/control_view.h"

class QPointF;

namespace platform {

class CanvasWidget : public QWidget, public ControlView {
public:
    explicit CanvasWidget(QWidget* parent);

    void ShowDesign(const ControlDesign& design) override;
    void ShowBackdrop(const QImage& image);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The pointer at a point of the top-level window.
    void MouseAt(const QPointF& position);
    void SetMouseInside(bool inside);

    QImage backdrop_;
    bool mouseInside_ = false;
};

}  // namespace platform
