/*
 * Converts elapsed nanoseconds into ticks of one sixtieth of a second and finds the wait until the
 * next tick boundary. Whole seconds and the remainder are handled apart, so the multiplication by
 * 60 stays within 64 bits.
 */
#include "platform/internal/tick_clock.h"

namespace platform {
namespace {

constexpr std::int64_t kTicksPerSecond = 60;
constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

}  // namespace

std::int32_t TicksIn(std::chrono::nanoseconds elapsed)
{
    // For example, 2.5 s gives 2*60 + 500,000,000*60/1e9 = 120 + 30 = 150 ticks.
    const std::int64_t ticks = elapsed.count() / kNanosecondsPerSecond * kTicksPerSecond
                               + elapsed.count() % kNanosecondsPerSecond * kTicksPerSecond / kNanosecondsPerSecond;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks));
}

std::chrono::nanoseconds UntilNextTick(std::chrono::nanoseconds elapsed)
{
    const std::int64_t intoSecond = elapsed.count() % kNanosecondsPerSecond;
    const std::int64_t tickInSecond = intoSecond * kTicksPerSecond / kNanosecondsPerSecond;
    // Rounded up: the first nanosecond that counts as the next tick.
    const std::int64_t nextTickAt = ((tickInSecond + 1) * kNanosecondsPerSecond + kTicksPerSecond - 1) / kTicksPerSecond;
    return std::chrono::nanoseconds(nextTickAt - intoSecond);
}

}  // namespace platform
