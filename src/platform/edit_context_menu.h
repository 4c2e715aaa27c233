#pragma once

// Internal to the framework: the context menu of our text controls, which
// runs the same commands as the Edit menu, so that a paste takes the same
// road whichever way the user chooses it.

class QPoint;
class QWidget;

namespace platform {

class EditTarget;

void PopUpEditMenu(EditTarget& target, QWidget& widget, const QPoint& globalPosition);

}  // namespace platform
