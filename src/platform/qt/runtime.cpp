#include "platform/runtime.h"

#include <QApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <string>
#include <typeinfo>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/internal/seam_defaults.h"
#include "platform/internal/seams_state.h"
#include "platform/internal/tick_clock.h"
#include "platform/internal/window_registry.h"
#include "platform/qt/display_problem.h"
#include "platform/qt/qt_bridge.h"
#include "platform/window.h"

namespace platform {
namespace {

struct RuntimeState {
    std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
    bool quitRequested = false;
    bool exceptionReported = false;
    int32_t exitStatus = 0;
    ExceptionHelper exceptionHelper = nullptr;
    bool pluginEntrypointsReady = false;
    std::shared_ptr<Application> app;
    QEventLoop* loop = nullptr;
    int loopLevel = 0;  // the thread's loop level while `loop` runs
    std::unique_ptr<QTimer> tickTimer;
};

// The runtime's own objects are never destroyed at exit: when Qt ends the
// process itself (its X connection broke), Qt must not be called again.
// RuntimeExit releases them on the way out of a run.
RuntimeState& State()
{
    static auto& state = *new RuntimeState;
    return state;
}

// Set while the runtime made the QApplication itself (not a test).
std::unique_ptr<QApplication>& OwnApplication()
{
    static auto& application = *new std::unique_ptr<QApplication>;
    return application;
}

std::chrono::nanoseconds Elapsed()
{
    return std::chrono::steady_clock::now() - State().origin;
}

std::string Demangled(const char* name)
{
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && readable ? readable : name;
    std::free(readable);
    return result;
}

// The class name without its namespaces: what the application is called.
std::string ClassNameOf(const Application& app)
{
    const std::string name = Demangled(typeid(app).name());
    const auto scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string Report(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const RuntimeException& e) {
        return std::string(e.ClassName()) + ": " + e.Message();
    } catch (const std::exception& e) {
        return Demangled(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        return "An exception of unknown type was raised.";
    }
}

// Sleeps until an event arrives or the next tick is due. A coarse timer may
// fire early and leave the loop waiting for nothing, hence a precise one.
void WaitForEventOrTick()
{
    auto& timer = State().tickTimer;
    if (!timer) {
        timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(UntilNextTick(Elapsed()));
    timer->start(wait);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Qt aborts, advising a reinstall, when it cannot open the display; say
// plainly which one it is instead.
void EnsureDisplay()
{
    if (const auto problem = DisplayProblem(std::getenv("DISPLAY"))) {
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, problem->c_str());
        std::exit(1);
    }
}

// Noverra runs on X: on the display checked here, even where a Wayland
// session would have Qt look elsewhere first. A platform chosen in
// QT_QPA_PLATFORM is left to Qt.
void MakeApplication()
{
    static char platformOption[] = "-platform";
    static char x[] = "xcb";
    static char* argv[] = {program_invocation_name, platformOption, x, nullptr};
    static int argc = 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        EnsureDisplay();
        argc = 3;
    }
    OwnApplication() = std::make_unique<QApplication>(argc, argv);
}

// The application is ending: its windows leave the screen at once and none
// shows again, whatever still runs before the event loop ends.
void BeginEnding()
{
    State().quitRequested = true;
    for (const auto& window : LiveWindows()) window->Hide();
}

}  // namespace

void EndEventLoop(int32_t code)
{
    if (State().loop) State().loop->exit(code);
}

bool EventLoopInnermost()
{
    return State().loop && QThread::currentThread()->loopLevel() == State().loopLevel;
}

void RuntimeInit()
{
    if (!QCoreApplication::instance()) MakeApplication();
    QApplication::setQuitOnLastWindowClosed(false);  // the program quits itself
    QCoreApplication::setApplicationName({});        // the process's name, until an application registers
    State() = RuntimeState{};
}

int32_t RuntimeExit()
{
    const int32_t status = State().exitStatus;
    State() = RuntimeState{};
    if (OwnApplication()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OwnApplication().reset();
    }
    return status;
}

void RuntimeSetExceptionHelper(ExceptionHelper helper)
{
    State().exceptionHelper = helper;
}

void RunFrameworkInitialization(void (*startup)())
{
    if (!State().exceptionHelper) {
        startup();
        return;
    }
    if (const auto error = State().exceptionHelper([startup] { startup(); })) std::rethrow_exception(error);
}

void RuntimeInitExternalClasses() {}

void InitPluginEntrypoints()
{
    State().pluginEntrypointsReady = true;
}

bool PluginEntrypointsReady()
{
    return State().pluginEntrypointsReady;
}

void RuntimeRegisterAppObject(std::shared_ptr<Application> app)
{
    if (app) QCoreApplication::setApplicationName(ToQString(ClassNameOf(*app)));
    State().app = std::move(app);
}

std::shared_ptr<Application> App()
{
    return State().app;
}

void RuntimeRun()
{
    if (State().quitRequested) return;
    QEventLoop loop;
    State().loop = &loop;
    State().loopLevel = QThread::currentThread()->loopLevel() + 1;
    loop.exec();
    State().loop = nullptr;
}

void UnhandledException(std::exception_ptr error)
{
    auto& state = State();
    state.exitStatus = 1;
    BeginEnding();
    // What fails while the application ends adds no second box.
    if (!state.exceptionReported) {
        state.exceptionReported = true;
        MsgBox(Report(error));
    }
    seams::QuitSink()(1);
}

void Quit(int32_t code)
{
    auto& state = State();
    if (state.quitRequested) return;
    state.exitStatus = code;
    BeginEnding();
    seams::QuitSink()(code);
}

bool QuitRequested()
{
    return State().quitRequested;
}

void RuntimeBackgroundTask()
{
    if (seams::Clock()) {
        QCoreApplication::processEvents();
        return;
    }
    WaitForEventOrTick();
}

int32_t Ticks()
{
    if (const auto& clock = seams::Clock()) return clock();
    const int32_t ticks = TicksIn(Elapsed());
    if (const auto& watch = seams::ClockWatch()) return watch(ticks);
    return ticks;
}

void FinalizeFramework()
{
    for (const auto& window : LiveWindows()) Guarded([&] { window->Close(); });
    ForgetLiveWindows();
    State().app.reset();
    ForgetWindowClasses();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace platform
