/*
 * Gathers one run's yield reference points into a window data record and opens the yield results
 * window. Each step runs inside the trap, so any failure is logged and Show returns 0 instead of
 * raising.
 */
#include "results/clsYieldResults.h"

#include "errors/Trap.h"
#include "results/Kestova.h"
#include "results/ResultWindows.h"

short clsYieldResults::Show() {
  const errors::TrapSite site{"FUNCTION", "Show", "clsYieldResults", kestova::kDeliverable};
  if (!NumSimulationsEntered()) {
    errors::RunTrapped(
        site, [] { throw RaisedError(100, "Number of simulations has not been entered."); });
    return 0;
  }
  resultwindows::YieldResultsWindowData data;
  errors::RunTrapped(site, [&] {
    data.Targets = mobjTargets();
    data.NumSimulations = NumSimulations();
    // Indices 0 to 3 follow the header's accessors: MSY, then the SSB, fishable biomass and total
    // biomass targets.
    data.MSY = ChosenState(0);
    data.SSBTarget = ChosenState(1);
    data.FishableBiomassTarget = ChosenState(2);
    data.TotalBiomassTarget = ChosenState(3);
    data.AbsenceFishing = ChosenAbsenceFishing();
    data.Parameters = ChosenParameters();
  });
  bool ok = false;
  errors::RunTrapped(
      site, [&] { ok = resultwindows::Open(resultwindows::Windows().YieldResults, data); });
  return ok ? 1 : 0;
}
