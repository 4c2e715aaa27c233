#pragma once

// Internal to the framework: the widget of a BevelButton. MouseDown comes
// first, when the button goes down; the click goes on only when it lets it.

#include "platform/qt/qt_side_guard.h"

#include <QPushButton>

#include "platform/qt/control_look.h"
#include "platform/qt/control_view.h"

namespace platform {

class BevelButtonWidget : public QPushButton, public ControlView {
public:
    explicit BevelButtonWidget(QWidget* parent);

    void ShowDesign(const ControlDesign& design) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_;
    QColor textColor_;
    BevelLook bevel_{};
};

}  // namespace platform
