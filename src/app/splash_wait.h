#pragma once

#include <cstdint>

namespace app {

// Whole seconds of a tick count, converted as the framework converts a double
// to an integer: flooring, so that every second lasts 60 ticks, below zero too.
std::int64_t WholeSeconds(std::int64_t ticks);

// The tick count `now`, read after `start`, counted on from `start`: a wrap of
// the 32-bit counter in between neither ends nor stalls the wait.
std::int64_t TicksSince(std::int32_t start, std::int32_t now);

// Waits until the whole second of the tick counter is three past the one it
// started in: more than two and at most three seconds. Hands the framework
// its background task once per pass.
void WaitForSplash();

}  // namespace app
