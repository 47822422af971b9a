/*
 * Runs the yield-per-recruit reference-point search through the shared reference-point driver.
 * Prepare draws a simulation's values, records the unfished biomasses and copies the model's
 * choices into a YPRPointsJob. The job's Compute then finds each requested point on its own
 * PopulationModel built from those values. Append writes the job's numbers, converted to
 * kilograms, into that simulation's row of the clsYPRResults, and Choose sets which points and how
 * many simulations the results hold.
 */
#include <array>

#include "equilibrium/clsYPRReferencePoints.h"
#include "errors/Trap.h"
#include "main/drivers/DriverServices.h"
#include "main/drivers/DriverSteps.h"
#include "main/drivers/ReferencePointFrame.h"
#include "main/drivers/clsDrivers.h"
#include "main/engine/PopulationModel.h"
#include "main/engine/ReferencePoints.h"
#include "main/engine/SimulationValues.h"
#include "main/model/clsSimpleModel.h"
#include "recruitment/clsSRR.h"
#include "results/clsYPRResults.h"

namespace {

// Kilograms per recruit from the model's tonnes.
constexpr double kKilograms = 1000;
// Fmax, F0.1, F0.x and the SSB, fishable and total biomass targets, in the run's order.
constexpr int kPoints = 6;

// Every field starts at kNotFound, so a point whose search raised or was not reached keeps that
// marker.
struct Point {
  double F = drivers::kNotFound, Yield = drivers::kNotFound, SSB = drivers::kNotFound,
         FishableBiomass = drivers::kNotFound, TotalBiomass = drivers::kNotFound;
};

// One simulation's inputs and outputs; Compute reads only Values, Requested and Argument, never
// the model.
struct YPRPointsJob final : drivers::SimulationJob {
  explicit YPRPointsJob(const errors::TrapSite& site) : Site(site) {}

  void Compute(const drivers::RunControl& control) override {
    engine::PopulationModel model(Values);
    for (int k = 0; k < kPoints; ++k) {
      if (!Requested[k]) continue;
      Point& p = Points[k];
      errors::RunTrapped(Site, [&] {
        // Indexes 0 to 2 are F-naught searches on the fractions 0, 0.1 and X. Indexes 3 to 5 pass
        // k - 3 as the target kind; for example, k = 4 gives kind 1 with the fishable biomass
        // target.
        if (k < 3) {
          engine::FNoughtPoint(model, Argument[k], p.F, p.Yield, p.SSB, p.FishableBiomass,
                               p.TotalBiomass);
        } else {
          engine::YPRBiomassTargetFind(model, Argument[k], k - 3, p.F, p.Yield, p.SSB,
                                       p.FishableBiomass, p.TotalBiomass);
        }
      });
      // Checked after each point, so a stop leaves the remaining points at kNotFound.
      if (control.Stopped()) return;
    }
  }

  errors::TrapSite Site;
  engine::SimulationValues Values;
  std::array<bool, kPoints> Requested{};
  // The fraction of each search: 0 for Fmax, 0.1, X, then the three targets.
  std::array<double, kPoints> Argument{};
  double SSB0 = 0, FishableBiomass0 = 0, TotalBiomass0 = 0;
  std::array<Point, kPoints> Points{};
};

class YPRPointsRun final : public drivers::ReferencePointRun {
 public:
  YPRPointsRun(clsSimpleModel& model, const errors::TrapSite& site,
               drivers::DriverServices& services)
      : model_(model), site_(site), services_(services) {}

  short ShowSettings() override { return model_.YPRReferencePoints()->Show(); }

  void Choose(long n) override {
    const clsYPRReferencePoints& c = *model_.YPRReferencePoints();
    results_.DoReferencePoints(c.DoMaximumYPR(), c.DoF0pt1(), c.DoF0ptX(), c.DoSSBTarget(),
                               c.DoFishableBiomassTarget(), c.DoTotalBiomassTarget(), true, true);
    results_.NumSimulations(n);
    // Kept only for the status line in Prepare.
    n_ = n;
  }

  std::unique_ptr<drivers::SimulationJob> Prepare(long i) override {
    errors::RunTrapped(site_, [&] { services_.Refresh(); });
    errors::RunTrapped(site_, [&] {
      services_.CurrentStatus(
          "Calculating yield-per-recruit reference points: " + std::to_string(n_) + " simulations");
    });
    // A user who gave up drawing values ends the run with no job.
    if (!drivers::Drawn(model_, site_)) return nullptr;
    auto job = std::make_unique<YPRPointsJob>(site_);
    errors::RunTrapped(site_, [&] {
      // An F of 0 on the values just drawn gives the unfished biomasses for this simulation.
      model_.YieldPerRecruit(0, &job->SSB0, &job->FishableBiomass0, &job->TotalBiomass0);
    });
    errors::RunTrapped(site_, [&] {
      const clsYPRReferencePoints& c = *model_.YPRReferencePoints();
      job->Requested = {c.DoMaximumYPR(),
                        c.DoF0pt1(),
                        c.DoF0ptX(),
                        c.DoSSBTarget(),
                        c.DoFishableBiomassTarget(),
                        c.DoTotalBiomassTarget()};
      // The order must match Requested and State(k): Fmax, F0.1, F0.X, then the SSB, fishable and
      // total targets.
      job->Argument = {
          0, 0.1, c.Value0ptX(), c.SSBTarget(), c.FishableBiomassTarget(), c.TotalBiomassTarget()};
    });
    errors::RunTrapped(site_, [&] { job->Values = model_.TakeSimulationValues(false); });
    // Parameters are saved under index i, the same index Append uses for the outputs.
    errors::RunTrapped(site_, [&] { drivers::SaveAll(*results_.Parameters(), model_, i); });
    return job;
  }

  void Append(drivers::SimulationJob& done) override {
    auto& job = static_cast<YPRPointsJob&>(done);
    // Uses the job's own index rather than a count, so outputs land in the row Prepare saved
    // parameters to.
    const long i = job.Index();
    errors::RunTrapped(site_, [&] {
      clsYPRZeroState& zero = *results_.AbsenceFishing();
      // Example: an SSB0 of 0.25 tonnes per recruit is stored as 250.
      zero.SSB0(i, job.SSB0 * kKilograms);
      zero.FishableBiomass0(i, job.FishableBiomass0 * kKilograms);
      zero.TotalBiomass0(i, job.TotalBiomass0 * kKilograms);
    });
    for (int k = 0; k < kPoints; ++k) {
      if (!job.Requested[k]) continue;
      const Point& p = job.Points[k];
      errors::RunTrapped(site_, [&] {
        clsYPRState& state = *State(k);
        state.F(i, p.F);
        state.Yield(i, p.Yield * kKilograms);
        state.SSB(i, p.SSB * kKilograms);
        state.FishableBiomass(i, p.FishableBiomass * kKilograms);
        state.TotalBiomass(i, p.TotalBiomass * kKilograms);
      });
    }
  }

  // Copies the model's current choices into the results' targets.
  void Targets() override {
    const clsYPRReferencePoints& c = *model_.YPRReferencePoints();
    clsTargets& t = *results_.mobjTargets();
    t.doF0pt1 = c.DoF0pt1();
    t.doF0ptX = c.DoF0ptX();
    t.Value0ptX = c.Value0ptX();
    t.DoFishableBiomassTarget = c.DoFishableBiomassTarget();
    t.FishableBiomassTarget = c.FishableBiomassTarget();
    t.DoMaximumYPR = c.DoMaximumYPR();
    t.DoSSBTarget = c.DoSSBTarget();
    t.SSBTarget = c.SSBTarget();
    t.DoTotalBiomassTarget = c.DoTotalBiomassTarget();
    t.TotalBiomassTarget = c.TotalBiomassTarget();
  }

  // The window's return code is not used.
  void Show(drivers::DriverServices& services) override { services.ShowResults(results_); }

 private:
  // The default case covers index 5 and any other value.
  std::shared_ptr<clsYPRState> State(int k) {
    switch (k) {
      case 0:
        return results_.MaxYPR();
      case 1:
        return results_.F01();
      case 2:
        return results_.F0x();
      case 3:
        return results_.SSBTarget();
      case 4:
        return results_.FishableBiomassTarget();
      default:
        return results_.TotalBiomassTarget();
    }
  }

  clsSimpleModel& model_;
  errors::TrapSite site_;
  drivers::DriverServices& services_;
  clsYPRResults results_;
  long n_ = 0;
};

}  // namespace

void clsDrivers::EqmYPRReferencePoints() {
  drivers::DriverServices& services = services_;
  const drivers::ReferencePointDriver driver{
      "EqmYPRReferencePoints", "Select yield-per-recruit reference points... ",
      "Yield-per-recruit reference points",
      [&services](clsSimpleModel& model, const errors::TrapSite& site) {
        // The run keeps a reference to services, so the main window's services must outlive the
        // run.
        return std::unique_ptr<drivers::ReferencePointRun>(new YPRPointsRun(model, site, services));
      }};
  RunReferencePoints(driver);
}
