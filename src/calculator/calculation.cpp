#include "calculator/calculation.h"

namespace calculator {

bool IsPretestInRange(double pretest) { return !(pretest > kMaxPretest || pretest < kMinPretest); }

// x*y / (x*y + (1 - x)) equals odds*y / (1 + odds*y) with odds = x / (1 - x),
// without dividing by a small 1 - x.
double PosttestProbability(double pretest, double likelihoodRatio)
{
    const double weighted = pretest * likelihoodRatio;
    return weighted / (weighted + (1.0 - pretest));
}

}  // namespace calculator
