#pragma once

#include <memory>

#include "platform/exceptions.h"
#include "platform/window.h"

namespace app {

// The live window of a class, built when there is none. Keeps nothing: the
// framework holds the window, and every call asks it again.
template <class Wnd>
std::shared_ptr<Wnd> ImplicitInstance()
{
    auto window = platform::GetImplicitWindow(Wnd::kFullName);
    if (!window) {
        window = platform::RuntimeNewObject(Wnd::kFullName);
        platform::Checked(window).Constructor();
    }
    return platform::RuntimeCheckCast<Wnd>(window);
}

}  // namespace app
