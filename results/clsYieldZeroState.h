#pragma once
#include "results/SimulationState.h"

// Per simulation, the unexploited recruitment and biomasses of each simulation. Any value is stored
// as given, negative markers included.
class clsYieldZeroState : public SimulationState<4> {
 public:
  clsYieldZeroState() : SimulationState("clsYieldZeroState") {}

  double R0(long i) const { return Get(0, i); }
  void R0(long i, double value) { Set(0, i, value); }
  double SSB0(long i) const { return Get(1, i); }
  void SSB0(long i, double value) { Set(1, i, value); }
  double FishableBiomass0(long i) const { return Get(2, i); }
  void FishableBiomass0(long i, double value) { Set(2, i, value); }
  double TotalBiomass0(long i) const { return Get(3, i); }
  void TotalBiomass0(long i, double value) { Set(3, i, value); }
};
