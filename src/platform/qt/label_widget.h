#pragma once

// Internal to the framework: the widget of a Label.

#include "platform/qt/qt_side_guard.h"

#include <QLabel>

#include "platform/qt/control_view.h"

namespace platform {

class LabelWidget : public QLabel, public ControlView {
public:
    explicit LabelWidget(QWidget* parent);

    void ShowDesign(const ControlDesign& design) override;
    bool TakesFocus() const override { return false; }
};

}  // namespace platform
