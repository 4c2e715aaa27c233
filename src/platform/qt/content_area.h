#pragma once

// Internal to the framework: a window's content area, below its menu bar.
// Controls are its children, placed in content coordinates.

#include "platform/qt/qt_side_guard.h"

#include <QColor>
#include <QSize>
#include <QWidget>
#include <optional>

namespace platform {

class Window;

class ContentArea : public QWidget {
public:
    explicit ContentArea(QWidget* parent);

    // The colour filled behind the controls; none leaves the style's.
    void SetBackColor(std::optional<QColor> color);

    // The size the window's design gives the area: the controls' designed
    // positions and sizes are meant for it.
    void SetDesignedSize(QSize size);
    QSize DesignedSize() const { return designedSize_; }
    // The size the controls are laid out in: the designed one until the
    // window first gives the area a size of its own.
    QSize LayoutSize() const { return sized_ ? size() : designedSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOutControls();

    std::optional<QColor> backColor_;
    QSize designedSize_;
    bool sized_ = false;
};

// The window's content area; none once the window is closed.
ContentArea* ContentAreaOf(const Window& window);

}  // namespace platform
