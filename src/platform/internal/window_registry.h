#pragma once

// Internal to the framework: the live windows and the window classes.

#include "platform/internal/internal_guard.h"

#include <memory>

namespace platform {

class Window;

// Makes the window live under its full name, unless a window of that name
// is live already.
void RegisterLiveWindow(const std::shared_ptr<Window>& window);
// The window is no longer live; a window of the same name that is live in
// its stead stays so.
void UnregisterLiveWindow(const Window& window);
void ForgetLiveWindows();
void ForgetWindowClasses();

}  // namespace platform
