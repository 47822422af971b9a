#include "main/drivers/ProjectionJob.h"

#include <utility>

#include "main/engine/PopulationModel.h"
#include "main/engine/RecruitmentDeviates.h"
#include "main/engine/YearlyProjection.h"
#include "main/model/clsSimpleModel.h"
#include "parameters/clsDualval.h"
#include "parameters/modUsefulFunctions.h"
#include "recruitment/clsGenericSRR.h"
#include "recruitment/clsSRR.h"

namespace drivers {

struct StreamCheckpoint::State {
  modUsefulFunctions::RandomCheckpoint random;
  // The relationship in use's R0 and SSB0 with the values they held: one of them is derived by
  // every unexploited equilibrium, which works on that relationship alone.
  std::vector<std::pair<std::shared_ptr<clsDualval>, clsDualval>> derived;
};

StreamCheckpoint::StreamCheckpoint(clsSimpleModel& model) : state_(std::make_unique<State>()) {
  clsSRR& srr = *model.SRR();
  if (clsGenericSRR* relationship = srr.Relationship(srr.SRRType())) {
    for (const SRRValue& unfished : relationship->UnfishedValues()) {
      state_->derived.emplace_back(unfished.value, *unfished.value);
    }
  }
}

StreamCheckpoint::~StreamCheckpoint() = default;
StreamCheckpoint::StreamCheckpoint(StreamCheckpoint&&) noexcept = default;
StreamCheckpoint& StreamCheckpoint::operator=(StreamCheckpoint&&) noexcept = default;

void StreamCheckpoint::Restore(clsSimpleModel& model) const {
  state_->random.Restore();
  for (const auto& [value, saved] : state_->derived) *value = saved;
  // Handing out the relationship tells the model that its copy is out of date.
  model.SRR();
}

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
  Found = model.UnexploitedRecruitment(ZeroState, r0, built);
  if (!Found) return false;
  R0 = r0 / 1000000;
  // Without an unexploited equilibrium the projection is not called, so nothing is read for it.
  Values = model.TakeEquilibriumValues();
  if (built) {
    TakeUnexploitedState();
  } else {
    unexploitedRecruits_ = r0;
  }
  return true;
}

void ProjectionJob::DrawAhead(clsSimpleModel& model, StartGuess* guess) {
  if (!Found) return;
  bool draws = !Schedule.F.empty();
  if (draws && Schedule.F[0] != 0) {
    if (guess != nullptr && guess->Holds()) {
      guess_ = guess;
    } else {
      // Its errors are the projection's first lines, as when the projection computes it; the
      // projection goes on from the recruitment found.
      engine::PopulationModel population(Values);
      double ssb = 0;
      startRecruits_ = population.EquilibriumRecruitment(Schedule.F[0], ssb);
      draws = *startRecruits_ != 0;
    }
  }
  if (!draws) return;
  checkpoint_ = std::make_unique<StreamCheckpoint>(model);
  const long spinUp = Values.MaximumAge;
  std::size_t count = Schedule.NumYears > 0 ? static_cast<std::size_t>(Schedule.NumYears) : 0;
  if (spinUp > 0) count += 1 + static_cast<std::size_t>(spinUp);
  drawn_ = engine::DrawAhead(count);
}

void ProjectionJob::Compute(const RunControl&) {
  used_ = 0;
  if (!Found) return;
  engine::PopulationModel population(Values);
  if (unexploitedRecruits_) {
    population.InitStockStateAtZero(*unexploitedRecruits_, ZeroState);
    TakeUnexploitedState();
  }
  if (guess_ != nullptr) {
    double ssb = 0;
    startRecruits_ = population.EquilibriumRecruitment(Schedule.F[0], ssb);
  }
  engine::YearlyProjection projection;
  engine::DrawnDeviates deviates(drawn_);
  engine::ProjectionStart start;
  if (startRecruits_) start.Recruits = *startRecruits_;
  Projected =
      projection.SimulateFishing(population, ZeroState, Schedule.NumYears, Schedule.F,
                                 SpansOf(Series), deviates, startRecruits_ ? &start : nullptr);
  used_ = deviates.Used();
}

AppendVerdict ProjectionJob::Settle(clsSimpleModel& model) {
  if (guess_ != nullptr && startRecruits_ && *startRecruits_ == 0) guess_->Fails();
  if (used_ >= drawn_.size() || !checkpoint_) return AppendVerdict::Next;
  checkpoint_->Restore(model);
  engine::DrawAhead(used_);
  return AppendVerdict::NextWithoutLookAhead;
}

}  // namespace drivers
