/*
 * Implements the Ricker Maximum curve on the shared entry-mode base. The traits give the base its
 * owner name and the Maximum range, and the constructor names the three values. The curve members
 * read the shape, R0 and SSB0 through the base's accessors.
 */
#include "recruitment/clsRickerMaximum.h"

#include <cmath>

#include "errors/RaisedError.h"
#include "parameters/clsDualval.h"

namespace {

constexpr srr::EntryModeTraits kTraits{.owner = "clsRickerMaximum",
                                       .resetKind = "SUB",
                                       .shapeName = "Maximum",
                                       .shapeLower = 0.1,
                                       .shapeUpper = 1};

// The bound is strict, so Maximum = 0.1 itself is refused.
bool MaximumAccepted(double m) { return m > 0.1 && m <= 1; }

}  // namespace

clsRickerMaximum::clsRickerMaximum() : SRRForwarders(kTraits) {
  Initialize("clsRickerMaximum", "Maximum (Ricker Maximum)", "R0 (millions) (Ricker Maximum)",
             "SSB0 (tonnes) (Ricker Maximum)");
}

double clsRickerMaximum::Recruitment(double SSB, const std::optional<Value>& r0,
                                     const std::optional<Value>& ssb0,
                                     const std::optional<Value>& maximum) {
  static constexpr srr::Place place{"FUNCTION", "Recruitment", kOwner};
  const std::optional<double> m =
      srr::Parameter(maximum, *Maximum(), "Maximum", place, MaximumAccepted,
                     "Input must be numeric and: 0.1 < Maximum <= 1");
  const std::optional<double> r = R0For(r0, place);
  const std::optional<double> s = SSB0For(ssb0, place);
  // Only NegativeStock checks SSB here; no upper limit at SSB0 applies, unlike clsRicker. Example:
  // Maximum 0.5, R0 1000, SSB0 500 and SSB 250 give exponent 1 and about 1359.
  if (srr::NegativeStock(SSB, place) || !m || !r || !s) return 0;
  return srr::Evaluate(place, [&] {
    const double exponent = srr::Quotient(1, *m) * (1 - srr::Quotient(SSB, *s));
    return srr::Finite(srr::Quotient(*r * SSB, *s) * std::exp(exponent));
  });
}

void clsRickerMaximum::Equilibrium(double Rarb, double SSBarb, double& Requil, double& SSBequil) {
  const double s = srr::Evaluate({"SUB", "Equilibrium", kOwner}, [&] {
    srr::CheckPair(Rarb, SSBarb);
    if (!AllValuesEntered()) throw RaisedError(100, "Properties have not been entered");
    const double m = Maximum()->Value();
    const double r0 = R0()->Value();
    const double ssb0 = SSB0()->Value();
    const double x = srr::Quotient((SSBarb / Rarb) * r0, ssb0);
    // The formula matches clsRicker's, with Maximum in BMaxR's place. When SSBarb / Rarb equals
    // SSB0 / R0, the logarithm is 0 and the stock is SSB0.
    return srr::Finite((m * srr::Ln(x) + 1) * ssb0);
  });
  srr::SetEquilibrium(s, Rarb, SSBarb, Requil, SSBequil);
}

void clsRickerMaximum::DefaultParameters(const SRRStep& step) {
  // R0 gets a default and SSB0 does not, so the mode is set to srEnterR0, leaving SSB0 for
  // FindSetSSB0R0 to derive.
  srr::SetDefault(step, R0(), 1000);
  srr::SetDefault(step, Maximum(), 0.7);
  step([&] { SSB0orR0(srEnterR0); });
}
