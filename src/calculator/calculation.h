#pragma once

namespace calculator {

// The pretest probabilities the calculation accepts, bounds included.
inline constexpr double kMinPretest = 0.00001;
inline constexpr double kMaxPretest = 0.99999;

inline constexpr const char* kEnterPretest = "Please enter the pretest probability.";
inline constexpr const char* kEnterLikelihoodRatio = "Please enter the Likelihood Ratio.";
inline constexpr const char* kPretestOutOfRange = "Pretest probability must range from .00001 to .99999";
inline constexpr const char* kResultMask = ".0000";

bool IsPretestInRange(double pretest);

// Bayes' theorem in odds form: the pretest odds times the likelihood ratio,
// turned back into a probability. A ratio of 1 leaves the probability as it is.
double PosttestProbability(double pretest, double likelihoodRatio);

}  // namespace calculator
