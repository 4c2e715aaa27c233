#include "app/startup.h"

#include <memory>

#include "app/invisible_wnd.h"
#include "app/menu_bar1.h"
#include "app/noverra.h"
#include "calculator/control_wnd.h"
#include "info/about_wnd.h"
#include "info/help_wnd.h"
#include "platform/exceptions.h"
#include "platform/runtime.h"
#include "platform/window.h"

namespace app {
namespace {

template <class Wnd>
void RegisterWindowClass()
{
    platform::RegisterWindowClass(Wnd::kFullName, [] { return std::make_shared<Wnd>(); });
}

}  // namespace

int Run()
{
    platform::RuntimeInit();
    initialize();
    Main();
    finalize();
    return platform::RuntimeExit();
}

void initialize()
{
    RegisterWindowClass<ControlWnd>();
    RegisterWindowClass<InvisibleWnd>();
    RegisterWindowClass<helpWnd>();
    RegisterWindowClass<AboutWnd>();
}

void Main()
{
    try {
        platform::RuntimeSetExceptionHelper(&CallFunctionWithExceptionHandling);
        platform::RunFrameworkInitialization(&Startup);
        platform::RuntimeRun();
    } catch (...) {
        platform::UnhandledException(std::current_exception());
    }
}

// Plug-in entry points come before any window: the calculator's bevel buttons
// reach their members through them.
void Startup()
{
    platform::RuntimeInitExternalClasses();
    platform::InitPluginEntrypoints();
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
    MakeDefaultView();
}

void InitFileTypes() {}

// The application object has its menu bar before it is registered, and both
// exist before the first window is built.
void NewAppInstance()
{
    auto application = std::make_shared<Noverra>();
    application->Constructor();
    platform::Checked(application).SetMenuBar(instance::MenuBar1());
    platform::RuntimeRegisterAppObject(std::move(application));
}

void ApplicationAddMenuHandlers() {}

void MakeDefaultView() { instance::InvisibleWnd(); }

// The shared menu bar is released last: it outlives every window that shows it.
void finalize()
{
    platform::FinalizeFramework();
    ReleaseMenuBar1();
}

std::exception_ptr CallFunctionWithExceptionHandling(const std::function<void()>& call)
{
    try {
        call();
    } catch (const platform::RuntimeException&) {
        return std::current_exception();
    }
    return nullptr;
}

}  // namespace app
