#pragma once

#include <string_view>

namespace calculator {

// The pretest probabilities the calculation accepts, bounds included.
inline constexpr double kMinPretest = 0.00001;
inline constexpr double kMaxPretest = 0.99999;

inline constexpr const char* kEnterPretest = "Please enter the pretest probability.";
inline constexpr const char* kEnterLikelihoodRatio = "Please enter the Likelihood Ratio.";
inline constexpr const char* kPretestOutOfRange = "Pretest probability must range from .00001 to .99999";
inline constexpr const char* kLikelihoodRatioNotANumber = "Likelihood Ratio must be a number, such as 2.5";
inline constexpr const char* kResultMask = ".0000";

// Digits with at most one point, and at least one digit: "5", "5.", ".5".
// The key filter takes "." anywhere, so "2..5" or "." can stand in a field;
// reading such a text in part would answer for a number the user never wrote.
bool IsPlainDecimal(std::string_view text);

bool IsPretestInRange(double pretest);

// Bayes' theorem in odds form: the pretest odds times the likelihood ratio,
// turned back into a probability. A ratio of 1 leaves the probability as it is.
double PosttestProbability(double pretest, double likelihoodRatio);

}  // namespace calculator
