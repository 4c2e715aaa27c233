#pragma once

// Internal to the framework: text widgets claim Ctrl+C, Ctrl+V and the like
// for themselves; ours leave every Ctrl combination to the menu bar, whose
// Edit items act on them through their edit target.

#include "platform/qt/qt_side_guard.h"

#include <QEvent>
#include <QKeyEvent>

namespace platform {

// True when `event` asked to override a Ctrl shortcut and was refused.
inline bool RefuseMenuShortcutOverride(QEvent& event)
{
    if (event.type() != QEvent::ShortcutOverride) return false;
    if (!(static_cast<QKeyEvent&>(event).modifiers() & Qt::ControlModifier)) return false;
    event.ignore();
    return true;
}

}  // namespace platform
