#pragma once

// Internal to the framework: the widget of a BevelButton. MouseDown comes
// first, when the button goes down; the click goes on only when it lets it.

#include <QPushButton>

#include "platform/control_look.h"
#include "platform/control_view.h"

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
