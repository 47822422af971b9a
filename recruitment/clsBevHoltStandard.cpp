/*
 * Beverton-Holt recruitment from Alpha and Beta. `Recruitment` resolves each parameter from the
 * argument or the stored value, and `Equilibrium` intersects the curve with the replacement line.
 * Both log their errors and answer 0 or (0, 0).
 */
#include "recruitment/clsBevHoltStandard.h"

clsBevHoltStandard::clsBevHoltStandard() : SRRForwarders(kOwner) {
  Initialize("Beverton-Holt Standard");
}

double clsBevHoltStandard::Recruitment(double SSB, const std::optional<Value>& alpha,
                                       const std::optional<Value>& beta) {
  static constexpr srr::Place place{"FUNCTION", "Recruitment", kOwner};
  const std::optional<double> a = AlphaFor(alpha, place);
  const std::optional<double> b = BetaFor(beta, place);
  // Both lookups run before this test, so every refusal is logged, not only the first. For
  // example, Alpha = 1e6, Beta = 1000 and SSB = 1000 give 1e9 / 2000 = 500000.
  if (srr::NegativeStock(SSB, place) || !a || !b) return 0;
  return srr::Evaluate(place, [&] { return srr::Quotient(*a * SSB, *b + SSB); });
}

void clsBevHoltStandard::Equilibrium(double Rarb, double SSBarb, double& Requil, double& SSBequil) {
  const double e = srr::Evaluate({"SUB", "Equilibrium", kOwner}, [&] {
    srr::CheckPair(Rarb, SSBarb);
    double a = 0;
    double b = 0;
    EquilibriumParameters(a, b);
    // Solving a S / (b + S) = S Rarb / SSBarb gives S = a SSBarb / Rarb - b. For example, the
    // defaults with Rarb = 500 and SSBarb = 1000 give 2e6 - 1000 = 1999000. A result of 0 or below
    // means there is no equilibrium, and `SetEquilibrium` gives (0, 0).
    return srr::Finite(a * SSBarb / Rarb - b);
  });
  srr::SetEquilibrium(e, Rarb, SSBarb, Requil, SSBequil);
}

void clsBevHoltStandard::DefaultParameters(const SRRStep& step) {
  srr::SetDefault(step, Alpha(), 1000000);
  srr::SetDefault(step, Beta(), 1000);
}
