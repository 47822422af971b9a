#pragma once
#include <cstddef>
#include <memory>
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

// The random stream as it stood before a simulation's projection deviates: the uniform generator,
// every kept normal deviate and the relationship's derived SSB0 and R0.
class StreamCheckpoint {
 public:
  explicit StreamCheckpoint(clsSimpleModel& model);
  ~StreamCheckpoint();
  StreamCheckpoint(StreamCheckpoint&&) noexcept;
  StreamCheckpoint& operator=(StreamCheckpoint&&) noexcept;
  void Restore(clsSimpleModel& model) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// A run's guess that every projection whose first year is fished has an equilibrium at that F to
// start from. While it holds, a simulation's deviates are drawn before that equilibrium is found,
// and the projection finds it on whichever thread runs it; the first simulation without one rolls
// the stream back at its append and ends the guess for the rest of the run.
class StartGuess {
 public:
  bool Holds() const { return holds_; }
  void Fails() { holds_ = false; }

 private:
  bool holds_ = true;
};

// One simulation's yearly projection, with its recruitment deviates drawn ahead on the window
// thread so that the stream runs in the one-thread order whichever thread projects.
//
// Window thread, in simulation order: Unexploited (the unexploited equilibrium, which fixes the
// relationship's SSB0 and R0), whatever the caller records next (a parameter record), then
// DrawAhead. Any thread: Compute. Window thread, at the append: Settle, before anything is drawn
// for a later simulation. A job made for a schedule serves any caller that projects every
// simulation under it.
class ProjectionJob : public SimulationJob {
 public:
  explicit ProjectionJob(const ProjectionSchedule& schedule);
  ~ProjectionJob() override;

  // EquilNoFishing on the model into this job's zero state and unexploited values, and the
  // snapshot it leaves. The state at R0 is usually left to Compute.
  bool Unexploited(clsSimpleModel& model);
  // Whether the projection will draw (an unexploited equilibrium, and an equilibrium at F(0)
  // unless F(0) is 0, whose recruitment the projection then starts from; taken as found while
  // `guess` holds), the checkpoint, and the deviates the projection can take at most: one for the
  // first recruits, one per spin-up year, one per projected year.
  void DrawAhead(clsSimpleModel& model, StartGuess* guess = nullptr);
  // The unexploited state if left, the equilibrium at F(0) if guessed, then the projection from
  // the snapshot; without an unexploited equilibrium nothing runs.
  void Compute(const RunControl& control) override;
  // When the projection took fewer deviates than were drawn: back to the checkpoint, the deviates
  // taken drawn again, and NextWithoutLookAhead so that every simulation prepared after this one
  // is thrown away. Otherwise Next. A guess this simulation proved wrong fails here.
  AppendVerdict Settle(clsSimpleModel& model);

  // Whether the unexploited equilibrium and the projection both succeeded.
  bool Ok() const { return Found && Projected; }
  std::size_t Drawn() const { return drawn_.size(); }
  std::size_t Used() const { return used_; }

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
  std::size_t used_ = 0;
  // The unexploited recruits, when the state at them is still to be built.
  std::optional<double> unexploitedRecruits_;
  // The equilibrium recruitment at F(0) when F(0) is not 0, found where the draws are decided or,
  // under a guess, by the projection.
  std::optional<double> startRecruits_;
  StartGuess* guess_ = nullptr;
  std::unique_ptr<StreamCheckpoint> checkpoint_;
};

}  // namespace drivers
