/*
 * Derives the oldest age the model tracks from natural mortality, then raises it past the later of
 * the maturity and capture ages.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "growth/clsAgesAndLengths.h"
#include "main/Orvanta.h"
#include "main/clsSimpleModel.h"
#include "mortality/clsNaturalMortality.h"

std::int32_t clsSimpleModel::MaxAge(clsNaturalMortality& objMortality, bool* MaxAgeChanged) {
  const errors::TrapSite site{"FUNCTION", "MaxAge", "clsSimpleModel", orvanta::kDeliverable};
  bool entered = false;
  errors::RunTrapped(site, [&] { entered = objMortality.AllPropertiesEntered(); });
  // An incomplete mortality gives the 2-year floor rather than an error.
  if (!entered) return 2;
  double m = 0;
  errors::RunTrapped(site, [&] { m = objMortality.Mortality(); });
  // A mortality that does not thin the cohort would never reach the survival limit.
  const double survivalPerYear = std::exp(-1 * m);
  // An F-free mortality of 0 or below never thins the cohort, so it also falls back to 2.
  if (!std::isfinite(m) || !(survivalPerYear < 1)) return 2;

  std::int32_t age = 0;
  double survival = 1;
  // Counts whole years until survival is 0.001 or less; with m = 1, e^-6 ≈ 0.00248 is still above
  // the limit and e^-7 ≈ 0.000912 is not, so age is 7.
  do {
    survival *= survivalPerYear;
    ++age;
  } while (survival > 0.001);
  if (age < 2) age = 2;

  errors::RunTrapped(site, [&] {
    clsAgesAndLengths& ages = *AgesAndLengths();
    const double older = std::floor(std::max(ages.AgeAtMaturity(), ages.AgeAtCapture()));
    // The largest value later stored is older + 2, so that sum must fit an int32.
    if (!(older + 2 <= std::numeric_limits<std::int32_t>::max()) ||
        !(older >= std::numeric_limits<std::int32_t>::min())) {
      throw RaisedError(6, "Overflow");
    }
    const auto lastAge = static_cast<std::int32_t>(older) + 1;
    // Example: maturity 7.5 gives older 7 and lastAge 8; since 8 >= 7, age becomes 9.
    if (lastAge >= age) {
      age = lastAge + 1;
      // Only ever set to true, so the caller must clear it beforehand.
      if (MaxAgeChanged != nullptr) *MaxAgeChanged = true;
    }
  });
  return age;
}
