#include "calculator/calculation.h"

#include <algorithm>

namespace calculator {

bool IsPlainDecimal(std::string_view text)
{
    const auto digits = std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const auto points = std::count(text.begin(), text.end(), '.');
    return digits > 0 && points <= 1 && static_cast<std::size_t>(digits + points) == text.size();
}

bool IsPretestInRange(double pretest) { return !(pretest > kMaxPretest || pretest < kMinPretest); }

// x*y / (x*y + (1 - x)) equals odds*y / (1 + odds*y) with odds = x / (1 - x),
// without dividing by a small 1 - x.
double PosttestProbability(double pretest, double likelihoodRatio)
{
    const double weighted = pretest * likelihoodRatio;
    return weighted / (weighted + (1.0 - pretest));
}

}  // namespace calculator
