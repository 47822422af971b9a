/*
 * Implements the standard Ricker curve on the shared Alpha-Beta base. The base's accessors supply
 * the stored Alpha and Beta or those given for the call, and Recruitment returns 0 after a
 * refusal.
 */
#include "recruitment/clsRickerStandard.h"

#include <cmath>

clsRickerStandard::clsRickerStandard() : SRRForwarders(kOwner) { Initialize("Ricker Standard"); }

double clsRickerStandard::Recruitment(double SSB, const std::optional<Value>& alpha,
                                      const std::optional<Value>& beta) {
  static constexpr srr::Place place{"FUNCTION", "Recruitment", kOwner};
  const std::optional<double> a = AlphaFor(alpha, place);
  const std::optional<double> b = BetaFor(beta, place);
  if (srr::NegativeStock(SSB, place) || !a || !b) return 0;
  // The curve peaks at SSB = 1 / Beta.
  return srr::Evaluate(place, [&] { return srr::Finite((*a * SSB) * std::exp((-*b) * SSB)); });
}

void clsRickerStandard::Equilibrium(double Rarb, double SSBarb, double& Requil, double& SSBequil) {
  const double s = srr::Evaluate({"SUB", "Equilibrium", kOwner}, [&] {
    srr::CheckPair(Rarb, SSBarb);
    double a = 0;
    double b = 0;
    EquilibriumParameters(a, b);
    // Example: Alpha 10000, Beta 0.001 and SSBarb / Rarb = 0.001 give ln(10) / 0.001 ≈ 2303.
    return srr::Finite(srr::Quotient(1, b) * srr::Ln(a * SSBarb / Rarb));
  });
  srr::SetEquilibrium(s, Rarb, SSBarb, Requil, SSBequil);
}

void clsRickerStandard::DefaultParameters(const SRRStep& step) {
  srr::SetDefault(step, Alpha(), 10000);
  srr::SetDefault(step, Beta(), 0.001);
}
