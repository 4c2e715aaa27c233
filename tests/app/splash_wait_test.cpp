#include "app/splash_wait.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/seams.h"
#include "support/runtime_fixture.h"

namespace {

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSmallest = std::numeric_limits<std::int32_t>::min();

// A clock that moves on by a few ticks on every read and wraps as the real
// 32-bit counter does. Each pass of the wait reads it once, so its reads
// count the passes. A wait that would never end fails instead of hanging.
class SplashWaitTest : public RuntimeFixture {
protected:
    void StartClockAt(std::int32_t ticks, std::int32_t ticksPerRead = 1)
    {
        next_ = static_cast<std::uint32_t>(ticks);
        reads_ = 0;
        platform::seams::SetClock([this, ticksPerRead] {
            if (++reads_ > kRunaway) throw std::runtime_error("the wait did not end");
            const auto now = static_cast<std::int32_t>(next_);
            next_ += static_cast<std::uint32_t>(ticksPerRead);
            return now;
        });
    }

    // Reads after the start reading: one a pass.
    int passes() const { return reads_ - 1; }

private:
    static constexpr int kRunaway = 10'000;
    std::uint32_t next_ = 0;
    int reads_ = 0;
};

struct WaitCase {
    const char* name;
    std::int32_t start;
    int ticks;  // from the start reading to the reading that ends the wait
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class SplashWaitLength : public SplashWaitTest, public testing::WithParamInterface<WaitCase> {};

TEST_P(SplashWaitLength, EndsAtTheFirstReadingThreeWholeSecondsOn)
{
    StartClockAt(GetParam().start);
    app::WaitForSplash();
    EXPECT_EQ(passes(), GetParam().ticks);
}

// Whole seconds begin at multiples of 60 ticks, below zero too; across the
// wrap the seconds go on from the start reading's.
const WaitCase kWaits[] = {
    {"AtTheStartOfTheRun", 0, 180},
    {"OnAWholeSecond", 180, 180},
    {"OnTheTickBeforeAWholeSecond", 179, 121},
    {"OnTheTickAfterAWholeSecond", 181, 179},
    {"JustBelowZero", -1, 121},
    {"OnAWholeSecondBelowZero", -60, 180},
    {"AtTheSmallestCount", kSmallest, 128},
    {"OnTheLastWholeSecondBeforeTheWrap", kLargest - 7, 180},
    {"OnTheTickBeforeTheLastWholeSecond", kLargest - 8, 121},
    {"AtTheLargestCount", kLargest, 173},
};

INSTANTIATE_TEST_SUITE_P(Starts, SplashWaitLength, testing::ValuesIn(kWaits),
                         testing::PrintToStringParamName());

TEST_F(SplashWaitTest, LastsMoreThanTwoAndAtMostThreeSecondsFromAnyStart)
{
    for (const std::int32_t first : {-300, kLargest - 300}) {
        for (std::int32_t offset = 0; offset < 600; ++offset) {
            const std::int32_t start = static_cast<std::int32_t>(static_cast<std::uint32_t>(first) + offset);
            SCOPED_TRACE(start);
            StartClockAt(start);
            app::WaitForSplash();
            EXPECT_GE(passes(), 121);
            EXPECT_LE(passes(), 180);
        }
    }
}

TEST_F(SplashWaitTest, EndsAtTheFirstReadingPastTheThirdSecondWhenNoneFallsOnIt)
{
    StartClockAt(180, 7);
    app::WaitForSplash();
    EXPECT_EQ(passes(), 26) << "the reading 362 is the first at or past 360";
}

// On the real clock the wait sleeps between its readings of the tick counter,
// until the next tick: it reads the counter about once a tick, where a busy
// poll reads it many thousand times. The watch lets the ticks run ten times
// as fast, so the wait takes some 0.3 s of real ticks.
TEST_F(SplashWaitTest, ReadsTheRealClockAFewTimesATickNotInABusyPoll)
{
    constexpr std::int32_t kFaster = 10;
    // A wake-up a little early costs a second reading, and an odd event one more.
    constexpr int kAtMostPerTick = 4;
    platform::seams::SetClock({});
    int reads = 0;
    std::int32_t first = 0;
    std::int32_t last = 0;
    platform::seams::SetClockWatch([&](std::int32_t ticks) {
        if (reads++ == 0) first = ticks;
        last = ticks;
        return ticks * kFaster;
    });
    app::WaitForSplash();
    const int ticks = last - first + 1;
    EXPECT_LE(reads, kAtMostPerTick * ticks)
        << "WaitForSplash read the tick counter " << reads << " times in " << ticks
        << " real ticks: a busy poll, not a sleep until the next tick";
}

}  // namespace
