#pragma once

// Internal to the framework: what the seams hold, for the framework's own use.

#include "platform/internal/internal_guard.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform::seams {

// The clock set by a test, or empty for the real one.
const std::function<int32_t()>& Clock();
// What watches the real clock, or empty.
const std::function<int32_t(int32_t)>& ClockWatch();
const std::function<void()>& Bell();
const std::function<void(const std::string&)>& MessagePresenter();
const std::function<void(int32_t)>& QuitSink();
// The executable path set by a test, or empty for the running executable's.
const std::string& ExecutablePath();
// The dictionary folder and locale set by a test, or empty for the real ones.
const std::string& DictionaryFolder();
const std::string& DictionaryLocale();

}  // namespace platform::seams
