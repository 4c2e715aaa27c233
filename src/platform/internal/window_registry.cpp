#include "platform/internal/window_registry.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {
namespace {

// In the order the windows were built. Never destroyed at exit: when Qt ends
// the process itself (its X connection broke), a window destroyed then would
// hide a widget whose display is gone. The framework's own exit empties it.
std::vector<std::shared_ptr<Window>>& Live()
{
    static auto& windows = *new std::vector<std::shared_ptr<Window>>;
    return windows;
}

std::map<std::string, std::function<std::shared_ptr<Window>()>, std::less<>>& Classes()
{
    static std::map<std::string, std::function<std::shared_ptr<Window>()>, std::less<>> classes;
    return classes;
}

}  // namespace

void RegisterLiveWindow(const std::shared_ptr<Window>& window)
{
    if (!GetImplicitWindow(window->FullName())) Live().push_back(window);
}

void UnregisterLiveWindow(const Window& window)
{
    std::erase_if(Live(), [&](const auto& live) { return live.get() == &window; });
}

void ForgetLiveWindows()
{
    // Moved out first: a window's destructor must find the list consistent.
    auto windows = std::move(Live());
    Live().clear();
}

void ForgetWindowClasses()
{
    Classes().clear();
}

std::shared_ptr<Window> GetImplicitWindow(std::string_view fullName)
{
    const auto& windows = Live();
    const auto found = std::find_if(windows.begin(), windows.end(),
                                    [&](const auto& window) { return window->FullName() == fullName; });
    return found == windows.end() ? nullptr : *found;
}

std::vector<std::shared_ptr<Window>> LiveWindows()
{
    return Live();
}

void RegisterWindowClass(const std::string& fullName, std::function<std::shared_ptr<Window>()> factory)
{
    Classes().emplace(fullName, std::move(factory));
}

bool IsWindowClassRegistered(std::string_view fullName)
{
    return Classes().find(fullName) != Classes().end();
}

std::shared_ptr<Window> RuntimeNewObject(std::string_view fullName)
{
    const auto found = Classes().find(fullName);
    return found == Classes().end() ? nullptr : found->second();
}

}  // namespace platform
