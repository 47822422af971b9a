/*
 * Builds the sentences that report the transient SSB reference point search: the F found, no
 * equilibrium, no F reaching X, and the simulation count. F is rounded and formatted by
 * SSBRefPtFText. X and Y go through platform::FormatUserNumber, so every number in a sentence uses
 * the user's decimal separator.
 */
#include "main/drivers/SSBRefPtText.h"

#include <cmath>

#include "platform/Numbers.h"
#include "results/NumberText.h"

namespace drivers {

namespace {

// "1 year", "20 years".
std::string Years(long N) { return std::to_string(N) + (N == 1 ? " year" : " years"); }

}  // namespace

std::string SSBRefPtFText(double F) {
  // Rounds half up to three decimals: 0.24681 becomes floor(246.81 + 0.5) / 1000 = 0.247.
  const double rounded = std::floor(F * 1000 + 0.5) / 1000;
  // The sentence writes X and Y in the user's format: F shares their decimal separator.
  return numbertext::Shortest(rounded, numbertext::NumberLocale::User());
}

std::string SSBRefPtResultText(double F, double X, double Y, long N) {
  // N goes through Years, so 1 reads "1 year".
  return "A Fishing Mortality Rate of " + SSBRefPtFText(F) + " will result in a probability of " +
         platform::FormatUserNumber(X) + " of the SSB falling below " +
         platform::FormatUserNumber(Y) + " of its unexploited level at least once in " + Years(N) +
         ".";
}

std::string SSBRefPtNoEquilibriumText(double Y) {
  return "No equilibrium F brings the SSB down to " + platform::FormatUserNumber(Y) +
         " of its unexploited level.";
}

std::string SSBRefPtNotReachedText(double F, double X, double Y, long N) {
  return "No F up to " + SSBRefPtFText(F) + " gives a probability above " +
         platform::FormatUserNumber(X) + " of the SSB falling below " +
         platform::FormatUserNumber(Y) + " of its unexploited level in " + Years(N) + ".";
}

std::string SSBRefPtSimulationsText(long n) {
  return std::to_string(n) + " simulations were used in this analysis.";
}

}  // namespace drivers
