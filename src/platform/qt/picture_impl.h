#pragma once

// Internal to the framework: what a Picture holds, for the framework files
// that make pictures or draw them.

#include "platform/qt/qt_side_guard.h"

#include <QImage>

#include "platform/picture.h"

namespace platform {

struct Picture::Impl {
    QImage image;
};

}  // namespace platform
