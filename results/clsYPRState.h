#pragma once
#include "results/SimulationState.h"

// Per simulation, one per-recruit reference point: the F of each simulation and the yield and
// biomasses per recruit at it. Any value is stored as given, negative markers included.
class clsYPRState : public SimulationState<5> {
 public:
  clsYPRState() : SimulationState("clsYPRState") {}

  double F(long i) const { return Get(0, i); }
  void F(long i, double value) { Set(0, i, value); }
  double Yield(long i) const { return Get(1, i); }
  void Yield(long i, double value) { Set(1, i, value); }
  double SSB(long i) const { return Get(2, i); }
  void SSB(long i, double value) { Set(2, i, value); }
  double FishableBiomass(long i) const { return Get(3, i); }
  void FishableBiomass(long i, double value) { Set(3, i, value); }
  double TotalBiomass(long i) const { return Get(4, i); }
  void TotalBiomass(long i, double value) { Set(4, i, value); }
};
