/*
 * Tabulates yield, SSB, fishable and total biomass per recruit over a grid of F for each
 * simulation, through the shared F-curve driver. Prepare draws values and records the unfished
 * biomasses. The job's Compute steps F over the grid's levels. Append stores the absolute curves
 * and then the same curves divided by their unfished values.
 */
#include "errors/Trap.h"
#include "main/drivers/DriverSteps.h"
#include "main/drivers/FCurveFrame.h"
#include "main/drivers/clsDrivers.h"
#include "main/engine/PopulationModel.h"
#include "main/engine/SimulationValues.h"
#include "main/model/clsSimpleModel.h"
#include "recruitment/clsSRR.h"
#include "results/clsYPRvFResults.h"

namespace {

// Kilograms per recruit from the model's tonnes.
constexpr double kKilograms = 1000;

struct YPRJob final : drivers::SimulationJob {
  // Compute writes indexes 1 to NumFLevels, so Levels(grid) must give each vector more than
  // NumFLevels entries.
  explicit YPRJob(const drivers::FGrid& grid)
      : Grid(grid),
        YPR(drivers::Levels(grid)),
        SSB(drivers::Levels(grid)),
        FishableBiomass(drivers::Levels(grid)),
        TotalBiomass(drivers::Levels(grid)) {}

  void Compute(const drivers::RunControl& control) override {
    engine::PopulationModel model(Values);
    // Example: StartF 0, StepF 0.1 and NumFLevels 3 fill indexes 1 to 3 at F = 0, 0.1 and 0.2.
    double F = Grid.StartF;
    for (long j = 1; j <= Grid.NumFLevels; ++j) {
      const auto k = static_cast<std::size_t>(j);
      YPR[k] = model.YieldPerRecruit(F, &SSB[k], &FishableBiomass[k], &TotalBiomass[k]);
      YPR[k] *= kKilograms;
      SSB[k] *= kKilograms;
      FishableBiomass[k] *= kKilograms;
      TotalBiomass[k] *= kKilograms;
      // A stop leaves the later levels at the values Levels(grid) gave them.
      if (control.Stopped()) return;
      F = F + Grid.StepF;
    }
  }

  drivers::FGrid Grid;
  engine::SimulationValues Values;
  double SSB0 = 0, FishableBiomass0 = 0, TotalBiomass0 = 0;
  std::vector<double> YPR, SSB, FishableBiomass, TotalBiomass;
};

class YPRvFRun final : public drivers::FCurveRun {
 public:
  YPRvFRun(clsSimpleModel& model, const drivers::FGrid& grid, const errors::TrapSite& site)
      : model_(model), grid_(grid), site_(site) {}

  FCurveResults& Collection() override { return results_; }

  std::unique_ptr<drivers::SimulationJob> Prepare(long i) override {
    if (!drivers::Drawn(model_, site_)) return nullptr;
    auto job = std::make_unique<YPRJob>(grid_);
    errors::RunTrapped(site_, [&] {
      model_.YieldPerRecruit(0, &job->SSB0, &job->FishableBiomass0, &job->TotalBiomass0);
    });
    // Converted once here, because Append divides the kilogram curves by these values.
    job->SSB0 *= kKilograms;
    job->FishableBiomass0 *= kKilograms;
    job->TotalBiomass0 *= kKilograms;
    errors::RunTrapped(site_, [&] { job->Values = model_.TakeSimulationValues(false); });
    errors::RunTrapped(site_, [&] { drivers::SaveAll(results_, model_, i); });
    return job;
  }

  void Append(drivers::SimulationJob& done) override {
    auto& job = static_cast<YPRJob&>(done);
    // The absolute curves are appended before the loop below overwrites the job's vectors in place
    // with ratios.
    results_.AppendYPRResults(job.YPR, job.SSB, job.FishableBiomass, job.TotalBiomass);
    bool failed = false;
    // Starts at 1 to match the indexes Compute filled.
    for (std::size_t k = 1; k < job.YPR.size(); ++k) {
      job.YPR[k] = drivers::Relative(job.YPR[k], job.FishableBiomass0, failed);
      job.SSB[k] = drivers::Relative(job.SSB[k], job.SSB0, failed);
      job.FishableBiomass[k] =
          drivers::Relative(job.FishableBiomass[k], job.FishableBiomass0, failed);
      job.TotalBiomass[k] = drivers::Relative(job.TotalBiomass[k], job.TotalBiomass0, failed);
    }
    // failed gathers Relative's flag across all levels, so each simulation reports error 11 at
    // most once.
    if (failed) errors::ReportRaised(site_, 11, "Division by zero");
    results_.AppendYPRZeroResults(job.YPR, job.SSB, job.FishableBiomass, job.TotalBiomass);
  }

 private:
  clsSimpleModel& model_;
  drivers::FGrid grid_;
  errors::TrapSite site_;
  clsYPRvFResults results_;
};

}  // namespace

void clsDrivers::EqmYPRvF() {
  // Built on the first call and reused by every later one.
  static const drivers::FCurveDriver driver{
      "EqmYPRvF",
      [](clsSimpleModel& model) -> const std::shared_ptr<clsEquilibrium>& {
        return model.EqmYieldPerRecruit();
      },
      12249,
      "Calculating yield-per-recruit v fishing mortality: ",
      "Calculating yield-per-recruit v fishing mortality... finished",
      "Calculating yield-per-recruit v fishing mortality... cancelled",
      "Calculating yield-per-recruit v fishing mortality... failed",
      [](clsSimpleModel& model, const drivers::FGrid& grid, const errors::TrapSite& site) {
        // Each run gets the grid chosen for it and owns a fresh results collection.
        return std::unique_ptr<drivers::FCurveRun>(new YPRvFRun(model, grid, site));
      }};
  RunFCurve(driver);
}
