#pragma once
#include "results/ReferencePointResults.h"
#include "results/clsYieldState.h"
#include "results/clsYieldZeroState.h"

// The equilibrium yield reference points of one run (MSY and the three biomass targets) with the
// unexploited recruitment and biomasses, shown as histograms over the simulations.
class clsYieldResults : public ReferencePointResults<clsYieldState, clsYieldZeroState, 4> {
 public:
  clsYieldResults() : ReferencePointResults("clsYieldResults") {}

  std::shared_ptr<clsYieldState> MSY() { return StateAt(0); }
  void MSY(std::shared_ptr<clsYieldState> state) { StateAt(0, std::move(state)); }
  std::shared_ptr<clsYieldState> SSBTarget() { return StateAt(1); }
  void SSBTarget(std::shared_ptr<clsYieldState> state) { StateAt(1, std::move(state)); }
  std::shared_ptr<clsYieldState> FishableBiomassTarget() { return StateAt(2); }
  void FishableBiomassTarget(std::shared_ptr<clsYieldState> state) { StateAt(2, std::move(state)); }
  std::shared_ptr<clsYieldState> TotalBiomassTarget() { return StateAt(3); }
  void TotalBiomassTarget(std::shared_ptr<clsYieldState> state) { StateAt(3, std::move(state)); }

  // The result window: 1 when closed with OK, else 0. Errors are logged, never raised.
  short Show();
  void DoReferencePoints(bool DoMSY, bool DoSSBTarget, bool DoFishableBiomassTarget,
                         bool DoTotalBiomassTarget, bool DoAbsenceFishing, bool DoParameters) {
    Choose({DoMSY, DoSSBTarget, DoFishableBiomassTarget, DoTotalBiomassTarget}, DoAbsenceFishing,
           DoParameters);
  }
};
