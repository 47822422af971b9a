/*
 * Beverton-Holt recruitment parameterised by steepness h, R0 and SSB0, built on the entry-mode
 * base, which keeps one of R0 and SSB0 entered and derives the other. `Recruitment` resolves the
 * three parameters, each from its argument or its stored value, and `Equilibrium` needs all stored
 * values entered. Both log their errors and answer 0 or (0, 0).
 */
#include "recruitment/clsBevHoltSteepness.h"

#include "errors/RaisedError.h"
#include "parameters/clsDualval.h"

namespace {

// The steepness name and its limits 0.2 and 1 go to the entry-mode base, which handles the shape
// parameter.
constexpr srr::EntryModeTraits kTraits{.owner = "clsBevHoltSteepness",
                                       .resetKind = "sub",
                                       .shapeName = "Steepness",
                                       .shapeLower = 0.2,
                                       .shapeUpper = 1};

}  // namespace

clsBevHoltSteepness::clsBevHoltSteepness() : SRRForwarders(kTraits) {
  Initialize("clsBevHoltSteepness", "Steepness (Beverton-Holt Steepness)",
             "R0 (millions) (Beverton-Holt Steepness)", "SSB0 (tonnes) (Beverton-Holt Steepness)");
}

double clsBevHoltSteepness::Recruitment(double SSB, const std::optional<Value>& r0,
                                        const std::optional<Value>& ssb0,
                                        const std::optional<Value>& steepness) {
  static constexpr srr::Place place{"FUNCTION", "Recruitment", kOwner};
  // `Parameter` uses the default `Positive` test here, so a given steepness is accepted whenever
  // it is above 0.
  const std::optional<double> h = srr::Parameter(steepness, *Steepness(), "Steepness", place);
  const std::optional<double> r = R0For(r0, place);
  const std::optional<double> s = SSB0For(ssb0, place);
  if (srr::NegativeStock(SSB, place) || !h || !r || !s) return 0;
  return srr::Evaluate(place, [&] {
    // The curve passes through (SSB0, R0). For example, h = 0.75, R0 = 100, SSB0 = 1000 and SSB =
    // 1000 give 300000 / (250 + 2750) = 100.
    return srr::Quotient(((4 * *h) * *r) * SSB, ((1 - *h) * *s) + (((5 * *h) - 1) * SSB));
  });
}

void clsBevHoltSteepness::Equilibrium(double Rarb, double SSBarb, double& Requil,
                                      double& SSBequil) {
  const double s = srr::Evaluate({"SUB", "Equilibrium", kOwner}, [&] {
    srr::CheckPair(Rarb, SSBarb);
    // Unlike `Recruitment`, this takes no arguments, so every stored value must already be
    // entered.
    if (!AllValuesEntered()) throw RaisedError(100, "Properties have not been entered");
    const double h = Steepness()->Value();
    const double r0 = R0()->Value();
    const double ssb0 = SSB0()->Value();
    // Solving R(S) = S Rarb / SSBarb for S gives this quotient. For example, h = 0.75, R0 = 100,
    // SSB0 = 1000, Rarb = 100 and SSBarb = 1000 give 275000 / 275 = 1000. At h = 0.2 the divisor
    // is 0, `Quotient` raises, and the result becomes (0, 0).
    return srr::Quotient(((4 * h) * r0) * SSBarb - (Rarb * ssb0) * (1 - h), ((5 * h) - 1) * Rarb);
  });
  srr::SetEquilibrium(s, Rarb, SSBarb, Requil, SSBequil);
}

void clsBevHoltSteepness::DefaultParameters(const SRRStep& step) {
  // R0 is uncertain by default, ready with its spread.
  srr::SetDefault(step, R0(), 25000000, true);
  // The lognormal distribution and the CV of 0.2 are set after R0 has been made uncertain.
  step([&] { R0()->DistributionType(uncDTLognormal); });
  step([&] { R0()->CV(0.2); });
  srr::SetDefault(step, Steepness(), 0.75);
  // The entry mode is chosen last, after R0 and steepness hold their defaults.
  step([&] { SSB0orR0(srEnterR0); });
}
