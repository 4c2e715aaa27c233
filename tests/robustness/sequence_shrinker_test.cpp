/*
 * Tests SequenceShrinker on the integers 0 to n−1, with a replay budget from Replays and a
 * predicate that fails when chosen values appear in order.
 */
#include "sequence_shrinker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace {

using robustness::SequenceShrinker;
using Steps = std::vector<int>;

Steps Range(int count)
{
    Steps steps(static_cast<std::size_t>(count));
    std::iota(steps.begin(), steps.end(), 0);
    return steps;
}

// Allows `count` replays.
std::function<bool()> Replays(int count)
{
    // Each call counts down, so exactly `count` calls return true and every later one returns
    // false.
    return [count]() mutable { return count-- > 0; };
}

// Fails when `needed` occur in this order, anywhere.
auto FailsWithAll(Steps needed)
{
    return [needed](const Steps& steps) {
        auto at = steps.begin();
        for (const int step : needed) {
            // The search resumes at the last match, so the needed values must appear in order.
            at = std::find(at, steps.end(), step);
            if (at == steps.end()) return false;
        }
        return true;
    };
}

TEST(SequenceShrinkerTest, KeepsOnlyTheStepsTheFailureNeedsInTheirOrder)
{
    struct Case {
        Steps needed;
        int length;
    };
    for (const Case& c : {Case{{99}, 100}, Case{{3, 7}, 100}, Case{{0, 500, 998}, 999}, Case{{40, 41, 42}, 43}}) {
        SequenceShrinker<int> shrinker(FailsWithAll(c.needed), Replays(10'000));
        EXPECT_EQ(shrinker.Shrink(Range(c.length)), c.needed);
        EXPECT_FALSE(shrinker.Exhausted());
    }
}

TEST(SequenceShrinkerTest, ASpentBudgetStillGivesAFailingSubsequence)
{
    const auto fails = FailsWithAll({50, 60, 61});
    // Tails of 1, 2, 4, 8 and 16 steps all lack 50, and the 32-step tail 48–79 fails. That spends
    // six replays and leaves two for ddmin before Exhausted turns true.
    SequenceShrinker<int> shrinker(fails, Replays(8));
    const Steps shrunk = shrinker.Shrink(Range(80));
    EXPECT_TRUE(fails(shrunk));
    EXPECT_LT(shrunk.size(), 80u);
    EXPECT_TRUE(shrinker.Exhausted());
}

TEST(SequenceShrinkerTest, ReplaysCandidatesOnlyNeverTheWholeAgain)
{
    int replays = 0;
    SequenceShrinker<int> shrinker(
        [&](const Steps& steps) {
            ++replays;
            EXPECT_LT(steps.size(), 64u);
            return !steps.empty() && steps.back() == 63;
        },
        Replays(100));
    EXPECT_EQ(shrinker.Shrink(Range(64)), Steps{63});
    // The tail {63} fails on the first replay and has fewer than two steps, so ddmin stops without
    // replaying anything.
    EXPECT_EQ(replays, 1) << "the one-step tail fails at once";
}

}  // namespace
