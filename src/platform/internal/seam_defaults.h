#pragma once

// Internal to the framework: the real behaviour behind the seams, where no
// test has set its own.

#include "platform/internal/internal_guard.h"

#include <cstdint>
#include <string>

namespace platform {

// The system bell.
void RingBell();
// A modal message box, parented to the active window, that waits until the
// user dismisses it.
void ShowMessageBox(const std::string& text);
// Ends the running event loop; a later RuntimeRun returns at once anyway.
void EndEventLoop(int32_t code);
// Whether the runtime's event loop runs with no other loop inside it, so
// that EndEventLoop brings the program out of it at once: a loop nested in
// it (a modal box's, a menu's) must end first.
bool EventLoopInnermost();

}  // namespace platform
