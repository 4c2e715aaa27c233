#pragma once

// Internal to the framework: the widget of a Canvas. It draws its backdrop
// and tells its canvas when the mouse comes over it and leaves it; mouse
// presses go on to the window.

#include <QImage>
#include <QWidget>

#include "platform/control_view.h"

namespace platform {

class CanvasWidget : public QWidget, public ControlView {
public:
    explicit CanvasWidget(QWidget* parent);

    void ShowDesign(const ControlDesign& design) override;
    void ShowBackdrop(const QImage& image);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetMouseInside(bool inside);
    // Whether the mouse is over another widget that lies on this canvas.
    bool CoveredUnderMouse() const;

    QImage backdrop_;
    bool mouseInside_ = false;
};

}  // namespace platform
