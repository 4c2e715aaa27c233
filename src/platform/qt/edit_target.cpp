#include "platform/qt/edit_target.h"

#include <QWidget>

namespace platform {

// Our text widgets are edit targets themselves.
EditTarget* EditTargetOf(QWidget* focusWidget) { return dynamic_cast<EditTarget*>(focusWidget); }

}  // namespace platform
