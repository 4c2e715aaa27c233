#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/window.h"

// The about window, which is also the splash screen. A click or a key in it
// makes way for the calculator.
class AboutWnd : public platform::Window {
public:
    static constexpr const char* kFullName = "AboutWnd.AboutWnd";
    AboutWnd() : Window(kFullName) {}

    std::shared_ptr<platform::Label> StaticText2() const;
    std::shared_ptr<platform::Canvas> Canvas1() const;
    std::shared_ptr<platform::Canvas> Canvas2() const;
    std::shared_ptr<platform::Label> StaticText21() const;

protected:
    void Layout() override;
    void CreateControls() override;
    bool Event_MouseDown(std::int32_t x, std::int32_t y) override;
    bool Event_KeyDown(const std::string& key) override;

private:
    void CreateControls0();
};

namespace instance {
std::shared_ptr<::AboutWnd> AboutWnd();
}
