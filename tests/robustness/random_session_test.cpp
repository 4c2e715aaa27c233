// A long random session with the calculator window: keys of every kind,
// pastes, clicks and trips to the help and about windows, with the program
// checked after every step (calculator_session.h says what is checked).
//
// CI takes 10,000 steps from a fixed seed. By hand, a million from a seed of
// your own:
//   NOVERRA_RANDOM_SEED=$RANDOM NOVERRA_RANDOM_STEPS=1000000 build/tests/robustness_tests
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

constexpr std::uint64_t kDefaultSeed = 2718281828;
constexpr std::uint64_t kDefaultSteps = 10'000;
// Enough for a tail of some hundred steps to shrink to its core.
constexpr std::size_t kMaxShrinkReplays = 2'000;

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
};

std::uint64_t Steps()
{
    return FromEnvironment("NOVERRA_RANDOM_STEPS", kDefaultSteps);
}

class RandomSessionTest : public AppFixture {
protected:
    // The session takes its time, the longer the more steps: its watchdog
    // allows a minute and some milliseconds a step (CI's 10,000 take some
    // seconds), again for each replay of a failing sequence.
    void SetUp() override
    {
        AppFixture::SetUp();
        const auto steps = static_cast<std::int64_t>(Steps());
        setWatchdogLimit(std::chrono::minutes(1) + steps * std::chrono::milliseconds(5));
    }

    // Takes `count` steps from `next` on the started program, up to the first
    // one after which a check fails.
    template <class NextStep>
    std::optional<SessionFailure> Run(std::uint64_t count, NextStep next)
    {
        robustness::CalculatorSession session(Recorded());
        for (std::uint64_t i = 0; i < count; ++i) {
            if (auto failure = session.Take(next())) return SessionFailure{i + 1, *failure};
        }
        return std::nullopt;
    }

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
    robustness::SequenceShrinker<Step> shrinker(
        [this](const std::vector<Step>& candidate) { return RunFromFreshStart(candidate).has_value(); },
        kMaxShrinkReplays);
    const std::vector<Step> shortest = shrinker.Shrink(failing);
    const auto shortestFailure = RunFromFreshStart(shortest);

    ADD_FAILURE() << "Seed " << seed << ": step " << failure->step << " of " << count << " ("
                  << robustness::Describe(failing.back()) << ") failed: " << failure->what << "\n"
                  << "Replay: NOVERRA_RANDOM_SEED=" << seed << " NOVERRA_RANDOM_STEPS=" << failure->step << "\n"
                  << "Shortest failing sequence found from a fresh start"
                  << (shrinker.Exhausted() ? " (shrinking stopped at its limit of replays)" : "") << ":\n"
                  << Listing(shortest)
                  << (shortestFailure ? "It fails after step " + std::to_string(shortestFailure->step) + ": " +
                                            shortestFailure->what
                                      : std::string("It does not fail again from a fresh start."));
}

}  // namespace
