#pragma once
#include "results/SimulationState.h"

// Per simulation, the unexploited biomasses per recruit of each simulation. Any value is stored as
// given, negative markers included.
class clsYPRZeroState : public SimulationState<3> {
 public:
  clsYPRZeroState() : SimulationState("clsYPRZeroState") {}

  double SSB0(long i) const { return Get(0, i); }
  void SSB0(long i, double value) { Set(0, i, value); }
  double FishableBiomass0(long i) const { return Get(1, i); }
  void FishableBiomass0(long i, double value) { Set(1, i, value); }
  double TotalBiomass0(long i) const { return Get(2, i); }
  void TotalBiomass0(long i, double value) { Set(2, i, value); }
};
