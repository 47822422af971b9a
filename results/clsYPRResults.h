#pragma once
#include "results/ReferencePointResults.h"
#include "results/clsYPRState.h"
#include "results/clsYPRZeroState.h"

// The per-recruit reference points of one run (Fmax, F0.1, F0.x and the three biomass targets)
// with the unexploited biomasses per recruit, shown as histograms over the simulations.
class clsYPRResults : public ReferencePointResults<clsYPRState, clsYPRZeroState, 6> {
 public:
  clsYPRResults() : ReferencePointResults("clsYPRResults") {}

  std::shared_ptr<clsYPRState> MaxYPR() { return StateAt(0); }
  void MaxYPR(std::shared_ptr<clsYPRState> state) { StateAt(0, std::move(state)); }
  std::shared_ptr<clsYPRState> F01() { return StateAt(1); }
  void F01(std::shared_ptr<clsYPRState> state) { StateAt(1, std::move(state)); }
  std::shared_ptr<clsYPRState> F0x() { return StateAt(2); }
  void F0x(std::shared_ptr<clsYPRState> state) { StateAt(2, std::move(state)); }
  std::shared_ptr<clsYPRState> SSBTarget() { return StateAt(3); }
  void SSBTarget(std::shared_ptr<clsYPRState> state) { StateAt(3, std::move(state)); }
  std::shared_ptr<clsYPRState> FishableBiomassTarget() { return StateAt(4); }
  void FishableBiomassTarget(std::shared_ptr<clsYPRState> state) { StateAt(4, std::move(state)); }
  std::shared_ptr<clsYPRState> TotalBiomassTarget() { return StateAt(5); }
  void TotalBiomassTarget(std::shared_ptr<clsYPRState> state) { StateAt(5, std::move(state)); }

  // The result window: 1 when closed with OK, else 0. Errors are logged, never raised.
  short Show();
  void DoReferencePoints(bool DoMaxYPR, bool DoF01, bool DoF0x, bool DoSSBTarget,
                         bool DoFishableBiomassTarget, bool DoTotalBiomassTarget,
                         bool DoAbsenceFishing, bool DoParameters) {
    Choose({DoMaxYPR, DoF01, DoF0x, DoSSBTarget, DoFishableBiomassTarget, DoTotalBiomassTarget},
           DoAbsenceFishing, DoParameters);
  }
};
