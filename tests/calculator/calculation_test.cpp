#include "calculator/calculation.h"

#include <gtest/gtest.h>

namespace {

using calculator::IsPlainDecimal;
using calculator::IsPretestInRange;
using calculator::PosttestProbability;

// Every text here can stand in an input field: the key filter takes digits
// and the point in any order.
TEST(Calculation, APlainDecimalHasADigitAndAtMostOnePoint)
{
    const struct {
        const char* text;
        bool plain;
    } cases[] = {
        {"5", true},    {"5.", true},    {".5", true},   {"0.5", true},  {"00.5", true},  {"12345", true},
        {"", false},    {".", false},    {"..", false},  {".5.", false}, {"2..5", false}, {"1.2.3", false},
        {"2.5.1", false}, {"5..", false}, {"...5", false},
        {" 5", false},  {"5 ", false},   {"-5", false},  {"+5", false},  {"1e3", false},  {"2,5", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPlainDecimal(c.text), c.plain) << '"' << c.text << '"';
}

TEST(Calculation, PretestRangeIncludesBothBounds)
{
    const struct {
        double pretest;
        bool inRange;
    } cases[] = {
        {0.00001, true}, {0.99999, true},  {0.0001, true},   {0.9999, true}, {0.5, true},
        {0.0, false},    {0.000009, false}, {0.999991, false}, {1.0, false},  {1.5, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPretestInRange(c.pretest), c.inRange) << c.pretest;
}

// Pretest odds times the ratio, back to a probability: x*y / (x*y + (1 - x)).
TEST(Calculation, PosttestProbabilityIsBayesInOddsForm)
{
    const struct {
        double pretest;
        double likelihoodRatio;
        double posttest;
    } cases[] = {
        {0.5, 2.0, 2.0 / 3.0},
        {0.25, 3.0, 0.5},
        {0.1, 10.0, 1.0 / 1.9},
        {0.3, 1.0, 0.3},  // a ratio of 1 tells nothing
        {0.7, 0.0, 0.0},
        {0.00001, 99999.0, 0.5},  // the smallest pretest odds times the largest ratio: about even
        {0.99999, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(PosttestProbability(c.pretest, c.likelihoodRatio), c.posttest, 1e-12)
            << c.pretest << " with " << c.likelihoodRatio;
    }
}

TEST(Calculation, TheResultIsAProbabilityForEveryTypeableRatio)
{
    for (const double pretest : {0.00001, 0.0001, 0.5, 0.9999, 0.99999}) {
        for (const double ratio : {0.0, 0.00001, 1.0, 99999.0}) {
            const double posttest = PosttestProbability(pretest, ratio);
            EXPECT_GE(posttest, 0.0) << pretest << " with " << ratio;
            EXPECT_LE(posttest, 1.0) << pretest << " with " << ratio;
        }
    }
}

}  // namespace
