#pragma once

// Test seams. Each has a real default; passing an empty function restores it.

#include <cstdint>
#include <functional>
#include <string>

namespace platform::seams {

// The clock behind Ticks. While a clock is set, RuntimeBackgroundTask only
// processes pending events and never sleeps.
void SetClock(std::function<int32_t()> ticks);
// Sees every reading of the real clock behind Ticks and gives what Ticks
// returns: a test counts the readings, or lets the ticks run faster. Unlike
// with SetClock, RuntimeBackgroundTask still sleeps until the real next tick,
// so a test can tell a wait that sleeps from one that spins.
void SetClockWatch(std::function<int32_t(int32_t ticks)> watch);
// The bell behind Beep.
void SetBell(std::function<void()> bell);
// The presenter behind MsgBox and the unhandled-exception report; the default
// shows a modal box and waits until the user dismisses it.
void SetMessagePresenter(std::function<void(const std::string& text)> presenter);
// The sink behind Quit; the default ends the event loop.
void SetQuitSink(std::function<void(int32_t code)> sink);
// The path of the running executable, from which the bundle's Resources
// folder is found.
void SetExecutablePath(std::string path);
// Where the spelling dictionaries (NAME.aff beside NAME.dic) are, and the
// locale ("de_DE.UTF-8") whose dictionary is chosen; empty: the system's
// folder and the user's locale.
void SetSpellingDictionaries(std::string folder, std::string locale);

// Restores every default.
void Reset();

}  // namespace platform::seams
