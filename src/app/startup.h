#pragma once

#include <exception>
#include <functional>

namespace app {

// The process from start to exit; returns the exit status.
int Run();

// Registers the program's window classes with the framework.
void initialize();
// Installs the exception helper, initialises the framework (which calls
// Startup) and runs the event loop; an exception out of any of these steps is
// reported and ends them.
void Main();
void Startup();
void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void MakeDefaultView();
// The module exits: the framework's own, then the shared menu bar's release.
void finalize();

// Calls `call`; hands back the RuntimeException it raised, or null. Any other
// exception passes through.
std::exception_ptr CallFunctionWithExceptionHandling(const std::function<void()>& call);

}  // namespace app
