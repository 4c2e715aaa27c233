#pragma once

// Internal to the framework: a window's content area, below its menu bar.
// Controls are its children, placed in content coordinates.

#include <QColor>
#include <QWidget>
#include <optional>

namespace platform {

class ContentArea : public QWidget {
public:
    explicit ContentArea(QWidget* parent);

    // The colour filled behind the controls; none leaves the style's.
    void SetBackColor(std::optional<QColor> color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::optional<QColor> backColor_;
};

}  // namespace platform
