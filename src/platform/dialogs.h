#pragma once

#include <string>

namespace platform {

// Shows `text` in a modal message box and returns once the user has
// dismissed it.
void MsgBox(const std::string& text);

// The system bell; once for all the beeps of one user action on a text field.
void Beep();

}  // namespace platform
