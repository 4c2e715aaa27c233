#pragma once

#include <memory>

namespace platform {

class MenuBar;

// The application object. The framework holds it once registered.
class Application {
public:
    Application() = default;
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    std::shared_ptr<platform::MenuBar> MenuBar() const { return menuBar_; }
    void SetMenuBar(std::shared_ptr<platform::MenuBar> bar) { menuBar_ = std::move(bar); }

private:
    std::shared_ptr<platform::MenuBar> menuBar_;
};

}  // namespace platform
