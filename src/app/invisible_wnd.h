#pragma once

#include <memory>

#include "platform/window.h"

// The launcher: the default window, never shown. Its Open runs the splash.
class InvisibleWnd : public platform::Window {
public:
    static constexpr const char* kFullName = "InvisibleWnd.InvisibleWnd";
    InvisibleWnd() : Window(kFullName) {}

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
};

namespace instance {
std::shared_ptr<::InvisibleWnd> InvisibleWnd();
}
