/*
 * Checks that TicksIn turns a nanosecond time into a count of sixtieths of a second, rounding down
 * and wrapping as a signed 32-bit value. It also checks that UntilNextTick gives the wait until
 * the next tick begins, even from a tick's first nanosecond.
 */
#include "platform/internal/tick_clock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace platform {
namespace {

using std::chrono::nanoseconds;
using std::chrono::seconds;

constexpr std::int64_t kTick = 16'666'667;  // the first nanosecond of tick 1, rounded up

TEST(TicksIn, CountsSixtiethsOfASecond)
{
    EXPECT_EQ(TicksIn(nanoseconds(0)), 0);
    EXPECT_EQ(TicksIn(nanoseconds(kTick - 1)), 0);
    EXPECT_EQ(TicksIn(nanoseconds(kTick)), 1);
    EXPECT_EQ(TicksIn(seconds(1)), 60);
    EXPECT_EQ(TicksIn(seconds(3) - nanoseconds(1)), 179);
}

TEST(TicksIn, WrapsAsASigned32BitCount)
{
    // 2^31 ticks is 35791394 whole seconds (2147483640 ticks) plus 8 ticks. So 7 ticks more reach
    // INT32_MAX and the 8th wraps to INT32_MIN. 2^32 ticks, which is 71582788 seconds plus 16
    // ticks, wraps back to 0.
    const std::int64_t toWrap = std::int64_t{1} << 31;  // ticks
    const auto secondsToWrap = seconds(toWrap / 60);
    const std::int64_t rest = toWrap % 60;

    EXPECT_EQ(TicksIn(secondsToWrap + nanoseconds((rest - 1) * kTick)), INT32_MAX);
    EXPECT_EQ(TicksIn(secondsToWrap + nanoseconds(rest * kTick)), INT32_MIN);
    EXPECT_EQ(TicksIn(seconds((std::int64_t{1} << 32) / 60) + nanoseconds((std::int64_t{1} << 32) % 60 * kTick)), 0);
}

TEST(UntilNextTick, WaitsForTheStartOfTheNextTick)
{
    EXPECT_EQ(UntilNextTick(nanoseconds(0)), nanoseconds(kTick));
    EXPECT_EQ(UntilNextTick(nanoseconds(kTick - 1)), nanoseconds(1));
    // Tick 2 begins at ceil(2e9 / 60) = 33333334 ns, so from tick 1's first nanosecond the wait is
    // 16666667 ns.
    EXPECT_EQ(UntilNextTick(nanoseconds(kTick)), nanoseconds(33'333'334 - kTick));
    EXPECT_EQ(UntilNextTick(seconds(1) - nanoseconds(1)), nanoseconds(1));
    EXPECT_EQ(UntilNextTick(seconds(5)), nanoseconds(kTick));
}

}  // namespace
}  // namespace platform
