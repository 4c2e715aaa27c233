/*
 * Times the splash by flooring the framework's 60-per-second tick counter to whole seconds and
 * looping until that count rises by three.
 */
#include "app/splash_wait.h"

#include <cmath>

#include "platform/runtime.h"

namespace app {
namespace {

constexpr double kTicksPerSecond = 60.0;
// Between 2 and 3: on whole seconds the wait ends at a difference of 3.
constexpr double kThreshold = 2.75;

}  // namespace

std::int64_t WholeSeconds(std::int64_t ticks)
{
    return static_cast<std::int64_t>(std::floor(static_cast<double>(ticks) / kTicksPerSecond));
}

std::int64_t TicksSince(std::int32_t start, std::int32_t now)
{
    // Unsigned subtraction keeps the gap right across a wrap: with start 2147483600 and a wrapped
    // now of -2147483596, elapsed is 100.
    const auto elapsed = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(start));
    return std::int64_t{start} + elapsed;
}

void WaitForSplash()
{
    const std::int32_t startTicks = platform::Ticks();
    const std::int64_t start = WholeSeconds(startTicks);
    std::int64_t current = start;
    do {
        current = WholeSeconds(TicksSince(startTicks, platform::Ticks()));
        platform::RuntimeBackgroundTask();
    } while (!(static_cast<double>(current - start) > kThreshold));
}

}  // namespace app
