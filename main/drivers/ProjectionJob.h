#pragma once
#include <optional>
#include <vector>

#include "main/drivers/SimulationRunner.h"
#include "main/engine/SimulationValues.h"
#include "results/YieldSeries.h"
#include "stock/clsStockState.h"

class clsSimpleModel;

namespace drivers {

// The F of each projected year, 0 to NumYears.
struct ProjectionSchedule {
  long NumYears = 0;
  std::vector<double> F;
};

// One simulation's yearly projection, with its recruitment deviates drawn ahead on the window
// thread so that the stream runs in the one-thread order whichever thread projects. A projection
// takes every deviate drawn for it, even when it fails, so nothing is ever drawn again.
//
// Window thread, in simulation order: Unexploited (the unexploited equilibrium, which fixes the
// relationship's SSB0 and R0), whatever the caller records next (a parameter record), then
// DrawAhead. Any thread: Compute. A job made for a schedule serves any caller that projects every
// simulation under it.
class ProjectionJob : public SimulationJob {
 public:
  explicit ProjectionJob(const ProjectionSchedule& schedule);
  ~ProjectionJob() override;

  // EquilNoFishing on the model into this job's zero state and unexploited values, and the
  // snapshot it leaves. The state at R0 is usually left to Compute.
  bool Unexploited(clsSimpleModel& model);
  // The deviates the projection takes, when there is an unexploited equilibrium to project from:
  // one for the first recruits, one per spin-up year, one per projected year.
  void DrawAhead();
  // The unexploited state if left, the equilibrium at F(0) unless F(0) is 0, then the projection
  // from the snapshot; without an unexploited equilibrium nothing runs.
  void Compute(const RunControl& control) override;

  // Whether the unexploited equilibrium and the projection both succeeded.
  bool Ok() const { return Found && Projected; }
  // The deviates drawn for the projection, in the order it takes them.
  const std::vector<double>& Deviates() const { return drawn_; }

  ProjectionSchedule Schedule;
  bool Found = false;
  bool Projected = false;
  double SSB0 = 0, FishableBiomass0 = 0, TotalBiomass0 = 0, R0 = 0;
  clsStockState ZeroState;
  engine::SimulationValues Values;
  // Years 0 to NumYears of every quantity, 0 until the projection fills them.
  YieldSeries Series;
  // The series' quantities by name, for a reader of one of them.
  std::vector<double>& Yield = Series[YieldQuantity::Yield];
  std::vector<double>& Recruitment = Series[YieldQuantity::Recruitment];
  std::vector<double>& SSB = Series[YieldQuantity::SSB];
  std::vector<double>& FishableBiomass = Series[YieldQuantity::FishableBiomass];
  std::vector<double>& TotalBiomass = Series[YieldQuantity::TotalBiomass];

 private:
  void TakeUnexploitedState();

  std::vector<double> drawn_;
  // The unexploited recruits, when the state at them is still to be built.
  std::optional<double> unexploitedRecruits_;
};

}  // namespace drivers
