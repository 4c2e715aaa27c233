#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace platform {

class Application;

// Calls `call` and hands back the RuntimeException it raised, or a null
// pointer when it raised none; any other exception passes through.
using ExceptionHelper = std::exception_ptr (*)(const std::function<void()>& call);

// Starts the runtime; nothing of the framework may be used before it. With
// no platform chosen in QT_QPA_PLATFORM and no X display to open, it says so
// in one line on standard error and ends the process with status 1.
void RuntimeInit();
// Ends the runtime and gives the process's exit status: the code of the first
// Quit, 1 after an unhandled exception, 0 when the loop ended otherwise.
int32_t RuntimeExit();

void RuntimeSetExceptionHelper(ExceptionHelper helper);
// Initialises the framework and calls `startup` exactly once along the way,
// through the exception helper when one is installed.
void RunFrameworkInitialization(void (*startup)());
void RuntimeInitExternalClasses();
void InitPluginEntrypoints();
// Whether InitPluginEntrypoints has run; bevel buttons need it.
bool PluginEntrypointsReady();
// The application takes the name of the object's class: message boxes and
// untitled windows show it.
void RuntimeRegisterAppObject(std::shared_ptr<Application> app);
// The registered application object, or none.
std::shared_ptr<Application> App();

// The event loop: returns once the application quits (at once when a quit was
// requested before it started).
void RuntimeRun();
// Takes every window off the screen, reports an exception that nothing
// caught, once, in a message box naming its class and message, and ends the
// application with status 1.
void UnhandledException(std::exception_ptr error);
// Asks the application to end: every window leaves the screen at once, and
// the event loop ends (or does not start). The first code asked for is the
// exit status; later calls change nothing.
void Quit(int32_t code = 0);
bool QuitRequested();

// Processes pending events; when none is pending, sleeps until one arrives or
// the next tick is due, so a waiting loop does not spin a core.
void RuntimeBackgroundTask();
// Sixtieths of a second since the runtime started, as a signed 32-bit count
// that wraps.
int32_t Ticks();

// The framework's own module exits: closes and releases every live window and
// the application object. Runs before the program's own exits.
void FinalizeFramework();

}  // namespace platform
