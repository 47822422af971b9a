/*
 * Runs one projection job. Unexploited stores R0 in millions and either reads the unexploited
 * state now or keeps the recruits so that Compute builds the state. DrawAhead fills drawn_, and
 * Compute replays those deviates through DrawnDeviates, so a projection draws nothing itself.
 */
#include "main/drivers/ProjectionJob.h"

#include "main/engine/PopulationModel.h"
#include "main/engine/RecruitmentDeviates.h"
#include "main/engine/YearlyProjection.h"
#include "main/model/clsSimpleModel.h"
#include "recruitment/clsSRR.h"

namespace drivers {

ProjectionJob::ProjectionJob(const ProjectionSchedule& schedule)
    : Schedule(schedule),
      Series(ZeroSeries(schedule.NumYears >= 0 ? static_cast<std::size_t>(schedule.NumYears) + 1
                                               : 0)) {}

ProjectionJob::~ProjectionJob() = default;

void ProjectionJob::TakeUnexploitedState() {
  SSB0 = ZeroState.SSB();
  FishableBiomass0 = ZeroState.FishableBiomass();
  TotalBiomass0 = ZeroState.TotalBiomass();
}

bool ProjectionJob::Unexploited(clsSimpleModel& model) {
  double r0 = 0;
  bool built = false;
  // built tells whether the zero state came back complete or still has to be built at r0.
  Found = model.UnexploitedRecruitment(ZeroState, r0, built);
  if (!Found) return false;
  // R0 is kept in millions: 2,500,000 recruits give 2.5.
  R0 = r0 / 1000000;
  // Without an unexploited equilibrium the projection is not called, so nothing is read for it.
  Values = model.TakeEquilibriumValues();
  // A complete state is read now; otherwise the recruits are kept so that Compute can build the
  // state on its own thread.
  if (built) {
    TakeUnexploitedState();
  } else {
    unexploitedRecruits_ = r0;
  }
  return true;
}

void ProjectionJob::DrawAhead() {
  // No equilibrium or an empty schedule draws nothing, matching a Compute that then has nothing to
  // project.
  if (!Found || Schedule.F.empty()) return;
  drawn_ = engine::DrawAhead(
      engine::YearlyProjection::DeviatesTaken(Values.MaximumAge, Schedule.NumYears));
}

void ProjectionJob::Compute(const RunControl&) {
  if (!Found) return;
  engine::PopulationModel population(Values);
  // Set only when Unexploited left the state to build; the unexploited values are then read from
  // the new state.
  if (unexploitedRecruits_) {
    population.InitStockStateAtZero(*unexploitedRecruits_, ZeroState);
    TakeUnexploitedState();
  }
  // The equilibrium at F(0) is found here, on whichever thread projects: the projection takes
  // the same deviates whether or not there is one.
  std::optional<engine::ProjectionStart> start;
  // An empty schedule or an F(0) of 0 leaves start empty, and the projection begins from the
  // unexploited state. The ssb output is not used.
  if (!Schedule.F.empty() && Schedule.F[0] != 0) {
    double ssb = 0;
    start.emplace();
    start->Recruits = population.EquilibriumRecruitment(Schedule.F[0], ssb);
  }
  engine::YearlyProjection projection;
  // Replays drawn_ in the order it was drawn.
  engine::DrawnDeviates deviates(drawn_);
  // Projected records whether the projection succeeded, which Ok combines with Found.
  Projected = projection.SimulateFishing(population, ZeroState, Schedule.NumYears, Schedule.F,
                                         SpansOf(Series), deviates, start ? &*start : nullptr);
}

}  // namespace drivers
