#include "errors/Trap.h"
#include "main/drivers/DriverServices.h"
#include "main/drivers/ProgressSteps.h"
#include "main/drivers/clsDrivers.h"
#include "main/model/Orvanta.h"

void clsDrivers::IncrementProgress() { OwnSteps().Increment(); }

drivers::ZBrentOutcome clsDrivers::ZBrent(double x1, double x2, double X) {
  errors::RunTrapped({"FUNCTION", "ZBrent", "frmSimpleModel", orvanta::kDeliverable},
                     [&] { services_.Enabled(false); });
  // An evaluation that could not give a probability (the user cancelled its cross-check or gave
  // up its draws) ends the search at the Cancel test that follows it.
  bool ended = false;
  const auto f = [&](double F) {
    const std::optional<double> P = TransientSSBRefPt(F);
    if (!P) ended = true;
    return P.value_or(0) - X;
  };
  drivers::ZBrentHooks hooks;
  hooks.IncrementProgress = [&] { IncrementProgress(); };
  hooks.CancelPressed = [&] { return ended || OwnSteps().CancelPressed(); };
  return drivers::ZBrent(x1, x2, f, hooks);
}
