#pragma once

// Internal to the framework: what the standard Edit menu items do to the text
// control that has the focus, when the front window binds no handler to them.

#include "platform/qt/qt_side_guard.h"

class QWidget;

namespace platform {

enum class EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };

class EditTarget {
public:
    virtual ~EditTarget() = default;
    // Whether the command would change or copy anything now.
    virtual bool CanEdit(EditCommand command) const = 0;
    // Pastes go through the control's key filter, where it has one.
    virtual void Edit(EditCommand command) = 0;
};

// The edit target behind a focus widget, or null when it is no text control.
EditTarget* EditTargetOf(QWidget* focusWidget);

// The menu item names of the standard Edit commands.
inline constexpr struct { const char* name; EditCommand command; } kEditItems[] = {
    {"EditUndo", EditCommand::Undo},   {"EditCut", EditCommand::Cut},
    {"EditCopy", EditCommand::Copy},   {"EditPaste", EditCommand::Paste},
    {"EditClear", EditCommand::Clear}, {"EditSelectAll", EditCommand::SelectAll},
};

}  // namespace platform
