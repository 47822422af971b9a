/*
 * Computes yield reference points for every simulation of a reference-point run: MSY and the SSB,
 * fishable-biomass and total-biomass targets. YieldPointsRun plugs into RunReferencePoints. Choose
 * tells the results which points to keep. Prepare draws a simulation and packs its unexploited
 * equilibrium, the requested points, their targets and a model snapshot into a YieldPointsJob.
 * Compute searches each requested point from that snapshot, and Append stores the job's values
 * into the results in simulation order. A simulation without an unexploited equilibrium gets the
 * kNoZeroState marker in every requested point instead.
 */
#include <array>

#include "equilibrium/clsYieldReferencePoints.h"
#include "errors/Trap.h"
#include "main/drivers/DriverServices.h"
#include "main/drivers/DriverSteps.h"
#include "main/drivers/ReferencePointFrame.h"
#include "main/drivers/clsDrivers.h"
#include "main/engine/PopulationModel.h"
#include "main/engine/ReferencePoints.h"
#include "main/engine/SimulationValues.h"
#include "main/model/Orvanta.h"
#include "main/model/clsSimpleModel.h"
#include "recruitment/clsSRR.h"
#include "results/clsYieldResults.h"
#include "stock/clsStockState.h"

namespace {

// Recruitment is stored in millions, the unit of R0.
constexpr double kMillions = 1e6;
// The marker of a simulation without an unexploited equilibrium.
constexpr double kNoZeroState = -2;
// MSY and the SSB, fishable and total biomass targets, in the run's order.
constexpr int kPoints = 4;

// Every field starts at kNotFound, so a search that fails before setting a field leaves that value
// to be stored.
struct Point {
  double F = drivers::kNotFound, Yield = drivers::kNotFound, SSB = drivers::kNotFound,
         FishableBiomass = drivers::kNotFound, TotalBiomass = drivers::kNotFound,
         Recruitment = drivers::kNotFound;
};

// Carries one simulation's inputs from Prepare to Compute, and its outputs from Compute to Append.
struct YieldPointsJob final : drivers::SimulationJob {
  explicit YieldPointsJob(const errors::TrapSite& site) : Site(site) {}

  void Compute(const drivers::RunControl& control) override {
    // Without an unexploited equilibrium there is no zero state to search from; Points stay
    // kNotFound and Append writes the marker instead.
    if (!Found) return;
    engine::PopulationModel model(Values);
    // k follows the kPoints order: 0 MSY, 1 SSB, 2 fishable biomass, 3 total biomass, the same
    // order as Requested, Target and State.
    for (int k = 0; k < kPoints; ++k) {
      if (!Requested[k]) continue;
      Point& p = Points[k];
      errors::RunTrapped(Site, [&] {
        // Each search runs trapped, so a failure in one point leaves its outputs at kNotFound and
        // the later points are still searched.
        if (k == 0) {
          engine::CalculateMSY(model, p.F, p.Yield, p.SSB, p.FishableBiomass, p.TotalBiomass,
                               p.Recruitment);
        } else {
          // k - 1 numbers the biomass targets from 0, so k = 2 (fishable biomass) passes 1
          // together with Target[2].
          engine::BiomassTargetFind(model, ZeroState, Target[k], k - 1, p.F, p.Yield, p.SSB,
                                    p.FishableBiomass, p.TotalBiomass, p.Recruitment);
        }
      });
      // Checked after each point, so a stop leaves every later point at kNotFound.
      if (control.Stopped()) return;
    }
  }

  errors::TrapSite Site;
  engine::SimulationValues Values;
  clsStockState ZeroState;
  bool Found = false;
  std::array<bool, kPoints> Requested{};
  // Target[0] is never read, because MSY (k = 0) takes no target.
  std::array<double, kPoints> Target{};
  // Filled by EquilNoFishing in Prepare; Append stores them whether or not an equilibrium was
  // found.
  double SSB0 = 0, FishableBiomass0 = 0, TotalBiomass0 = 0, R0 = 0;
  std::array<Point, kPoints> Points{};
};

class YieldPointsRun final : public drivers::ReferencePointRun {
 public:
  YieldPointsRun(clsDrivers& drivers, clsSimpleModel& model, const errors::TrapSite& site)
      : drivers_(drivers), model_(model), site_(site) {}

  short ShowSettings() override { return model_.YieldReferencePoints()->Show(); }

  // Fixes which points the results hold and how many simulations they expect; n_ is kept for the
  // status line Prepare writes.
  void Choose(long n) override {
    const clsYieldReferencePoints& c = *model_.YieldReferencePoints();
    results_.DoReferencePoints(c.DoMSY(), c.DoSSBTarget(), c.DoFishableBiomassTarget(),
                               c.DoTotalBiomassTarget(), true, true);
    results_.NumSimulations(n);
    n_ = n;
  }

  std::unique_ptr<drivers::SimulationJob> Prepare(long i) override {
    drivers::DriverServices& services = drivers_.Services();
    errors::RunTrapped(site_, [&] { services.Refresh(); });
    errors::RunTrapped(site_, [&] {
      services.CurrentStatus("Calculating yield reference points: " + std::to_string(n_) +
                             " simulations");
    });
    // A failed draw means the user gave up; the null job ends the run.
    if (!drivers::Drawn(model_, site_)) return nullptr;
    auto job = std::make_unique<YieldPointsJob>(site_);
    // This fixes the relationship's SSB0 and R0 for the values just drawn; the snapshot copies
    // them, and the relationship keeps the last simulation's after the run.
    errors::RunTrapped(site_, [&] {
      job->Found = model_.EquilNoFishing(job->ZeroState, &job->SSB0, &job->FishableBiomass0,
                                         &job->TotalBiomass0, &job->R0);
    });
    errors::RunTrapped(site_, [&] {
      const clsYieldReferencePoints& c = *model_.YieldReferencePoints();
      // The choices are read again for each simulation and copied into the job, so Compute needs
      // nothing from the model.
      job->Requested = {c.DoMSY(), c.DoSSBTarget(), c.DoFishableBiomassTarget(),
                        c.DoTotalBiomassTarget()};
      job->Target = {0, c.SSBTarget(), c.FishableBiomassTarget(), c.TotalBiomassTarget()};
    });
    // The snapshot is taken only with an equilibrium, because Compute returns at once without one.
    if (job->Found) {
      errors::RunTrapped(site_, [&] { job->Values = model_.TakeEquilibriumValues(); });
    }
    errors::RunTrapped(site_, [&] { drivers::SaveAll(*results_.Parameters(), model_, i); });
    return job;
  }

  void Append(drivers::SimulationJob& done) override {
    // The cast holds because Prepare makes only YieldPointsJob objects.
    auto& job = static_cast<YieldPointsJob&>(done);
    const long i = job.Index();
    errors::RunTrapped(site_, [&] {
      // The unexploited values are stored for every simulation, found or not.
      clsYieldZeroState& zero = *results_.AbsenceFishing();
      zero.R0(i, job.R0);
      zero.SSB0(i, job.SSB0);
      zero.FishableBiomass0(i, job.FishableBiomass0);
      zero.TotalBiomass0(i, job.TotalBiomass0);
    });
    for (int k = 0; k < kPoints; ++k) {
      std::shared_ptr<clsYieldState> state;
      errors::RunTrapped(site_, [&] {
        // Only requested points get a state; an unrequested k leaves state null and is skipped
        // below.
        if (job.Requested[k]) state = State(k);
      });
      // No equilibrium: each requested point gets the marker in all six fields.
      if (!job.Found) {
        if (state) drivers_.EqmYieldNoZeroState(i, job.Requested[k], *state);
        continue;
      }
      if (!state) continue;
      const Point& p = job.Points[k];
      errors::RunTrapped(site_, [&] {
        state->F(i, p.F);
        state->Yield(i, p.Yield);
        state->SSB(i, p.SSB);
        state->FishableBiomass(i, p.FishableBiomass);
        state->TotalBiomass(i, p.TotalBiomass);
        // Recruitment is stored in millions, e.g. 2,500,000 recruits are stored as 2.5.
        state->Recruitment(i, p.Recruitment / kMillions);
      });
    }
  }

  // Copies the target choices and values into the results' targets record; it is called only after
  // a completed run.
  void Targets() override {
    const clsYieldReferencePoints& c = *model_.YieldReferencePoints();
    clsTargets& t = *results_.mobjTargets();
    t.DoSSBTarget = c.DoSSBTarget();
    t.SSBTarget = c.SSBTarget();
    t.DoTotalBiomassTarget = c.DoTotalBiomassTarget();
    t.TotalBiomassTarget = c.TotalBiomassTarget();
    t.DoFishableBiomassTarget = c.DoFishableBiomassTarget();
    t.FishableBiomassTarget = c.FishableBiomassTarget();
  }

  void Show(drivers::DriverServices& services) override { services.ShowResults(results_); }

 private:
  // Maps the point index to its result collection; the default case serves k = 3.
  std::shared_ptr<clsYieldState> State(int k) {
    switch (k) {
      case 0:
        return results_.MSY();
      case 1:
        return results_.SSBTarget();
      case 2:
        return results_.FishableBiomassTarget();
      default:
        return results_.TotalBiomassTarget();
    }
  }

  clsDrivers& drivers_;
  clsSimpleModel& model_;
  errors::TrapSite site_;
  clsYieldResults results_;
  long n_ = 0;
};

}  // namespace

// Writes kNoZeroState (-2), distinct from kNotFound (-1), into all six fields of simulation i.
// Each write is trapped on its own, so one failure does not skip the rest.
void clsDrivers::EqmYieldNoZeroState(long i, bool requested, clsYieldState& state) {
  if (!requested) return;
  const errors::TrapSite site{"SUB", "EqmYieldNoZeroState", "frmSimpleModel",
                              orvanta::kDeliverable};
  errors::RunTrapped(site, [&] { state.F(i, kNoZeroState); });
  errors::RunTrapped(site, [&] { state.Yield(i, kNoZeroState); });
  errors::RunTrapped(site, [&] { state.SSB(i, kNoZeroState); });
  errors::RunTrapped(site, [&] { state.FishableBiomass(i, kNoZeroState); });
  errors::RunTrapped(site, [&] { state.TotalBiomass(i, kNoZeroState); });
  errors::RunTrapped(site, [&] { state.Recruitment(i, kNoZeroState); });
}

// The factory builds a fresh YieldPointsRun on the model and trap site that RunReferencePoints
// passes in.
void clsDrivers::EqmYieldReferencePoints() {
  const drivers::ReferencePointDriver driver{
      "EqmYieldReferencePoints", "Select yield reference points... ", "Yield reference points",
      [this](clsSimpleModel& model, const errors::TrapSite& site) {
        return std::unique_ptr<drivers::ReferencePointRun>(new YieldPointsRun(*this, model, site));
      }};
  RunReferencePoints(driver);
}
