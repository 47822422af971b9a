#pragma once
#include "results/SimulationState.h"

// Per simulation, one equilibrium yield reference point (MSY or a biomass target): the F of each
// simulation and the yield, recruitment and biomasses at it. Any value is stored as given, negative
// markers included.
class clsYieldState : public SimulationState<6> {
 public:
  clsYieldState() : SimulationState("clsYieldState") {}

  double F(long i) const { return Get(0, i); }
  void F(long i, double value) { Set(0, i, value); }
  double Yield(long i) const { return Get(1, i); }
  void Yield(long i, double value) { Set(1, i, value); }
  double Recruitment(long i) const { return Get(2, i); }
  void Recruitment(long i, double value) { Set(2, i, value); }
  double SSB(long i) const { return Get(3, i); }
  void SSB(long i, double value) { Set(3, i, value); }
  double FishableBiomass(long i) const { return Get(4, i); }
  void FishableBiomass(long i, double value) { Set(4, i, value); }
  double TotalBiomass(long i) const { return Get(5, i); }
  void TotalBiomass(long i, double value) { Set(5, i, value); }
};
