// A long random session with the calculator window: keys of every kind,
// pastes, clicks and trips to the help and about windows, with the program
// checked after every step (calculator_session.h says what is checked).
//
// CI takes 10,000 steps from a fixed seed. By hand, a million from a seed of
// your own:
//   NOVERRA_RANDOM_SEED=$RANDOM NOVERRA_RANDOM_STEPS=1000000 build-test/tests/robustness_tests
// A failure names the seed and the shortest failing sequence found.

#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "calculator_session.h"
#include "sequence_shrinker.h"
#include "session_step.h"
#include "step_generator.h"

namespace {

using robustness::Step;

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kDefaultSeed = 2718281828;
constexpr std::uint64_t kDefaultSteps = 10'000;
// Shrinking stops this long before the time is up, to replay what it found.
constexpr auto kLastReplay = std::chrono::seconds(10);

// The whole number in the environment variable, or `fallback` when it is unset.
std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    std::uint64_t value = 0;
    const char* end = text + std::strlen(text);
    const auto parsed = std::from_chars(text, end, value);
    if (parsed.ec != std::errc() || parsed.ptr != end)
        throw std::invalid_argument(std::string(name) + " is not a whole number: " + text);
    return value;
}

struct SessionFailure {
    std::size_t step;  // counted from 1
    std::string what;
    bool hung = false;  // the watchdog stopped the step
};

std::uint64_t Steps()
{
    return FromEnvironment("NOVERRA_RANDOM_STEPS", kDefaultSteps);
}

// The time of the whole test, the session and the shrinking of a failing
// sequence together: CI's 10,000 steps take some seconds, under the
// sanitizers too, and a hang fails within 40 s (45 where the watchdog cannot
// bring the step out: it then ends the test program).
Clock::duration Budget()
{
    return std::chrono::seconds(30) + static_cast<std::int64_t>(Steps()) * std::chrono::milliseconds(1);
}

class RandomSessionTest : public AppFixture {
protected:
    // The watchdog bites when the budget is spent, whichever replay runs then.
    void SetUp() override
    {
        AppFixture::SetUp();
        setWatchdogLimit(std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()));
    }

    // Takes `count` steps from `next` on the started program, up to the first
    // one after which a check fails or that the watchdog had to stop. A
    // failure the watchdog reports names the step it came in.
    template <class NextStep>
    std::optional<SessionFailure> Run(std::uint64_t count, NextStep next)
    {
        robustness::CalculatorSession session(Recorded());
        for (std::uint64_t i = 0; i < count; ++i) {
            const Step step = next();
            SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + robustness::Describe(step));
            const auto failure = session.Take(step);
            if (watchdogFired()) return SessionFailure{i + 1, "it did not end in the time of the test", true};
            if (failure) return SessionFailure{i + 1, *failure};
        }
        return std::nullopt;
    }

    bool TimeToShrink() const { return Clock::now() < deadline_ - kLastReplay; }

    std::optional<SessionFailure> RunFromFreshStart(const std::vector<Step>& steps)
    {
        TearDown();
        SetUp();
        Start();
        return Run(steps.size(), [&, i = std::size_t{0}]() mutable { return steps[i++]; });
    }

    robustness::Recorders Recorded()
    {
        return {[this] { return beeps(); },
                [this]() -> const std::vector<std::string>& { return messages(); },
                [this]() -> const std::vector<std::int32_t>& { return quitCodes(); }};
    }

private:
    const Clock::time_point deadline_ = Clock::now() + Budget();
};

std::string Listing(const std::vector<Step>& steps)
{
    std::string listing;
    for (std::size_t i = 0; i < steps.size(); ++i)
        listing += "  " + std::to_string(i + 1) + ". " + robustness::Describe(steps[i]) + "\n";
    return listing;
}

TEST_F(RandomSessionTest, NoStepOfALongRandomSessionBreaksTheCalculator)
{
    const std::uint64_t seed = FromEnvironment("NOVERRA_RANDOM_SEED", kDefaultSeed);
    const std::uint64_t count = Steps();
    std::cout << "Random session: seed " << seed << ", " << count << " steps" << std::endl;

    Start();
    robustness::StepGenerator generator(seed);
    const auto failure = Run(count, [&] { return generator.Next(); });
    if (!failure) return;

    // The seed gives the same steps again, so none had to be kept.
    const std::vector<Step> failing = robustness::StepGenerator(seed).Take(failure->step);
    const std::string found = "Seed " + std::to_string(seed) + ": step " + std::to_string(failure->step) + " of " +
                              std::to_string(count) + " (" + robustness::Describe(failing.back()) + ") failed: " +
                              failure->what + "\nReplay: NOVERRA_RANDOM_SEED=" + std::to_string(seed) +
                              " NOVERRA_RANDOM_STEPS=" + std::to_string(failure->step) + "\n";
    if (failure->hung) {
        ADD_FAILURE() << found << "No time is left to shrink it.";
        return;
    }
    robustness::SequenceShrinker<Step> shrinker(
        [this](const std::vector<Step>& candidate) {
            const auto replayed = RunFromFreshStart(candidate);
            return replayed && !replayed->hung;
        },
        [this] { return TimeToShrink(); });
    const std::vector<Step> shortest = shrinker.Shrink(failing);
    const auto shortestFailure = RunFromFreshStart(shortest);

    ADD_FAILURE() << found << "Shortest failing sequence found from a fresh start"
                  << (shrinker.Exhausted() ? " (shrinking stopped when its time was up)" : "") << ":\n"
                  << Listing(shortest)
                  << (shortestFailure ? "It fails after step " + std::to_string(shortestFailure->step) + ": " +
                                            shortestFailure->what
                                      : std::string("It does not fail again from a fresh start."));
}

}  // namespace
