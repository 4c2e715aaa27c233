#pragma once

// Internal to the framework: the arithmetic of the real tick counter.

#include "platform/internal/internal_guard.h"

#include <chrono>
#include <cstdint>

namespace platform {

// Sixtieths of a second in `elapsed`, wrapped into a signed 32-bit count as
// the counter runs over after about 414 days.
std::int32_t TicksIn(std::chrono::nanoseconds elapsed);

// The time from `elapsed` until the next tick begins; never zero.
std::chrono::nanoseconds UntilNextTick(std::chrono::nanoseconds elapsed);

}  // namespace platform
