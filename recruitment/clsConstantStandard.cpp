/*
 * Constant recruitment built on the entry-mode base with no shape parameter, so only R0 and SSB0
 * are handled there. `Recruitment` ignores the stock, and `Equilibrium` scales R0 by SSBarb /
 * Rarb. Both log their errors and answer 0 or (0, 0).
 */
#include "recruitment/clsConstantStandard.h"

#include "errors/RaisedError.h"
#include "parameters/clsDualval.h"

namespace {

// The null shape name and zero limits tell the base that there is no shape parameter.
constexpr srr::EntryModeTraits kTraits{.owner = "clsConstantStandard",
                                       .resetKind = "SUB",
                                       .shapeName = nullptr,
                                       .shapeLower = 0,
                                       .shapeUpper = 0};

}  // namespace

clsConstantStandard::clsConstantStandard() : SRRForwarders(kTraits) {
  Initialize("clsConstantStandard", nullptr, "R0 (millions) (Constant)",
             "SSB0 (tonnes) (Constant)");
}

double clsConstantStandard::Recruitment(const std::optional<Value>& r0) {
  static constexpr srr::Place place{"FUNCTION", "Recruitment", kOwner};
  // A refused or missing R0 gives 0, not an error to the caller.
  return R0For(r0, place).value_or(0);
}

void clsConstantStandard::Equilibrium(double Rarb, double SSBarb, double& Requil,
                                      double& SSBequil) {
  const double s = srr::Evaluate({"SUB", "Equilibrium", kOwner}, [&] {
    srr::CheckPair(Rarb, SSBarb);
    // Only R0 must be entered; SSB0 plays no part in the equilibrium.
    if (!R0()->AllPropertiesEntered()) throw RaisedError(100, "Properties have not been entered");
    // For example, the default R0 of 1000 with SSBarb = 1000 and Rarb = 500 gives a stock of 2000.
    // A trapped error gives 0 and so (0, 0).
    return srr::Finite((SSBarb / Rarb) * R0()->Value());
  });
  // The recruitment is R0 at every stock.
  SSBequil = s > 0 ? s : 0;
  // The stored R0 is read again here, outside the trap.
  Requil = s > 0 ? R0()->Value() : 0;
}

void clsConstantStandard::DefaultParameters(const SRRStep& step) {
  // Both defaults are exact, and the entry mode is set after them.
  srr::SetDefault(step, R0(), 1000);
  srr::SetDefault(step, SSB0(), 1000);
  step([&] { SSB0orR0(srEnterR0); });
}
