/*
 * Helpers for the F search: averaging per-simulation F values while skipping negative markers, and
 * raising the upper end until the probability passes X.
 */
#include "main/drivers/SSBSearchSteps.h"

namespace drivers {

double MeanOfFound(const std::vector<double>& F) {
  double sum = 0;
  long found = 0;
  for (const double f : F) {
    // Only negatives are markers, so an F of 0 is counted.
    if (f < 0) continue;
    sum += f;
    ++found;
  }
  return found == 0 ? 0.0 : sum / static_cast<double>(found);
}

Widening WidenUpperEnd(double F, double X, const std::function<std::optional<double>(double)>& P,
                       const std::function<bool()>& CancelPressed) {
  for (int widenings = 0;; ++widenings) {
    const std::optional<double> p = P(F);
    if (!p || CancelPressed()) return {WideningEnd::Cancelled, F};
    // Strictly above: P = X widens once more.
    if (*p > X) return {WideningEnd::Bracketed, F};
    // Checked before widening: at most 50 widenings and 51 evaluations.
    if (widenings == kMostWidenings) return {WideningEnd::NoEstimate, F};
    // Each step multiplies by 1.2: 1, 1.2, 1.44.
    F = 0.2 * F + F;
    // The F returned here was never evaluated.
    if (F > kLargestWidenedF) return {WideningEnd::NoEstimate, F};
  }
}

}  // namespace drivers
