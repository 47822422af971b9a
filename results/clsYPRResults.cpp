/*
 * Opens the per-recruit reference-point window. Show first checks the simulation count. It then
 * copies the targets, the six chosen states by index 0 to 5, the absence-of-fishing state and the
 * parameters into the window data. It returns 1 only when the window reports OK.
 */
#include "results/clsYPRResults.h"

#include "errors/Trap.h"
#include "results/Kestova.h"
#include "results/ResultWindows.h"

short clsYPRResults::Show() {
  const errors::TrapSite site{"FUNCTION", "Show", "clsYPRResults", kestova::kDeliverable};
  if (!NumSimulationsEntered()) {
    errors::RunTrapped(
        site, [] { throw RaisedError(100, "Number of simulations has not been entered."); });
    return 0;
  }
  resultwindows::YPRResultsWindowData data;
  // A single trap covers the copying, so a failure leaves later fields at their defaults.
  errors::RunTrapped(site, [&] {
    data.Targets = mobjTargets();
    data.NumSimulations = NumSimulations();
    data.MaxYPR = ChosenState(0);
    data.F01 = ChosenState(1);
    data.F0x = ChosenState(2);
    data.SSBTarget = ChosenState(3);
    data.FishableBiomassTarget = ChosenState(4);
    data.TotalBiomassTarget = ChosenState(5);
    data.AbsenceFishing = ChosenAbsenceFishing();
    data.Parameters = ChosenParameters();
  });
  bool ok = false;
  errors::RunTrapped(site,
                     [&] { ok = resultwindows::Open(resultwindows::Windows().YPRResults, data); });
  return ok ? 1 : 0;
}
