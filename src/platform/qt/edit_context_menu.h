#pragma once

// Internal to the framework: the context menu of our text controls, which
// runs the same commands as the Edit menu, so that a paste takes the same
// road whichever way the user chooses it.

#include "platform/qt/qt_side_guard.h"

#include <QString>
#include <functional>
#include <vector>

class QPoint;
class QWidget;

namespace platform {

class EditTarget;

// An item above the Edit items, such as a spelling suggestion.
struct LeadingMenuItem {
    QString text;
    std::function<void()> choose;
};

void PopUpEditMenu(EditTarget& target, QWidget& widget, const QPoint& globalPosition,
                   const std::vector<LeadingMenuItem>& leading = {});

}  // namespace platform
