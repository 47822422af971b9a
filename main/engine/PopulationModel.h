#pragma once
#include "fishing/clsCatchRecord.h"
#include "results/YieldSeries.h"
#include "stock/clsStockState.h"

class clsSRR;

namespace engine {

struct SimulationValues;

// The population by age and time step, and the per-recruit and equilibrium quantities built on
// it, over one simulation's values. It keeps scratch records of its own, so one object serves one
// thread; several may evaluate the same values at once. Outputs passed as null are not wanted.
class PopulationModel {
 public:
  explicit PopulationModel(SimulationValues& values);

  const SimulationValues& Values() const { return *values_; }

  // The exploited state for R recruits at F, and the yield into TotMass. A natural or total
  // mortality of 0 or less is refused: zeros throughout, logged, and false.
  bool InitStockStateAtF(double F, double R, clsStockState& state, clsCatchRecord& catches) const;
  // The unexploited state for R recruits, refused as above.
  bool InitStockStateAtZero(double R, clsStockState& state) const;
  // The mean mass of a fish in the time step after `stepsLived` whole time steps, at total
  // mortality z.
  double MeanMassDuringDelt(double z, double stepsLived, long nd) const;
  // The upper bound of F for the searches, from the entered means; a component's error reaches
  // the caller.
  double MaxSearchF() const;
  double MassAtAge(double age) const;

  double YieldPerRecruit(double F, double* SSB = nullptr, double* FishableBiomass = nullptr,
                         double* TotalBiomass = nullptr);
  // The equilibrium yield at F with the relationship's recruitment. The records passed are filled
  // only when there is an equilibrium (dblREquil > 0).
  double CalculateEquilibrium(double dblF, double& dblSSBEquil, double& dblREquil,
                              clsStockState* objStock = nullptr,
                              clsCatchRecord* objCatches = nullptr);
  // The first half of CalculateEquilibrium: the equilibrium recruitment at F (0 when there is no
  // equilibrium) and SSB. The state at that recruitment is InitStockStateAtF's.
  double EquilibriumRecruitment(double F, double& SSB);
  void EqmYieldvF(double F, double& Yield, double& r, double& SSB,
                  double* FishableBiomass = nullptr, double* TotalBiomass = nullptr);
  // Every quantity at F, recruitment as a number of recruits; all 0 without an equilibrium.
  YieldLevel EqmYieldvF(double F);
  // The unexploited equilibrium. `relationship` is where SSB0 and R0 are derived and kept: the
  // model's own component, or these values' copy when left out.
  bool EquilNoFishing(clsStockState& ZeroState, double* SSB = nullptr,
                      double* FishableBiomass = nullptr, double* TotalBiomass = nullptr,
                      double* Recruitment = nullptr);
  bool EquilNoFishing(clsSRR& relationship, clsStockState& ZeroState, double* SSB = nullptr,
                      double* FishableBiomass = nullptr, double* TotalBiomass = nullptr,
                      double* Recruitment = nullptr);
  // EquilNoFishing up to its recruitment R0, into r0: SSB0 and R0 derived and kept on
  // `relationship`, ZeroState left at the reference recruits. The unexploited state is then
  // InitStockStateAtZero(r0). False, with r0 as it was, when there is no unexploited equilibrium.
  bool UnexploitedRecruitment(clsSRR& relationship, clsStockState& ZeroState, double& r0);

  // The mean time within a time step of numbers decaying at rate z.
  static double MassOffset(double z, long nd);
  // The mass at age `time` of life, with the components' errors logged as the mass's own.
  double MassAt(double time) const;

 private:
  bool Refuse(const char* procedure, clsStockState& state) const;
  double LengthAt(double time, const char* procedure) const;
  double MassOfLength(double length, const char* procedure) const;

  SimulationValues* values_;
  clsStockState state_;
  clsCatchRecord catches_;
};

}  // namespace engine
