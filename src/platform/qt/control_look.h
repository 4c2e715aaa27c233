#pragma once

// Internal to the framework: how the designed look of a control reads in Qt.

#include "platform/qt/qt_side_guard.h"

#include <QColor>
#include <QFont>
#include <Qt>
#include <cstdint>

#include "platform/internal/design.h"

namespace platform {

QColor QColorOf(Color color);

// The design's font: family by name, size in points of the layout (one
// point a layout pixel), bold, italic, underline.
QFont FontOf(const ControlDesign& design);

// Text fields' and areas' `Alignment`.
Qt::Alignment FieldAlignment(std::int32_t code);
// Labels' `TextAlign`.
Qt::Alignment LabelAlignment(std::int32_t code);

struct BevelLook {
    double cornerRadius;  // clipped to half the button's smaller side
    int borderWidth;
};
// Bevel buttons' `Bevel`.
BevelLook BevelLookOf(std::int32_t code);

}  // namespace platform
