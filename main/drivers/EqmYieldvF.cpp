/*
 * Computes equilibrium yield against fishing mortality for each simulation over an F grid.
 * YieldvFRun::Prepare draws a simulation, finds its unexploited equilibrium, takes the snapshot
 * and records the parameters. YieldJob::Compute then steps F across the grid and fills one series
 * slot per level. Append writes the absolute series, makes it relative to the unexploited stock,
 * and writes it again. EqmYieldvF hands these pieces to RunFCurve.
 */
#include "errors/Trap.h"
#include "main/drivers/DriverSteps.h"
#include "main/drivers/FCurveFrame.h"
#include "main/drivers/YieldFractions.h"
#include "main/drivers/clsDrivers.h"
#include "main/engine/PopulationModel.h"
#include "main/engine/SimulationValues.h"
#include "main/model/clsSimpleModel.h"
#include "recruitment/clsSRR.h"
#include "results/clsYieldvFResults.h"
#include "stock/clsStockState.h"

namespace {

// Recruitment is appended in millions, the unit of R0.
constexpr double kMillions = 1e6;

struct YieldJob final : drivers::SimulationJob {
  // The series holds NumFLevels + 1 slots, so level j sits at index j and slot 0 stays unused.
  explicit YieldJob(const drivers::FGrid& grid)
      : Grid(grid), Series(ZeroSeries(static_cast<std::size_t>(grid.NumFLevels) + 1)) {}

  // Without an unexploited equilibrium every level stays 0.
  void Compute(const drivers::RunControl& control) override {
    if (!Found) return;
    engine::PopulationModel model(Values);
    double F = Grid.StartF;
    for (long j = 1; j <= Grid.NumFLevels; ++j) {
      const auto k = static_cast<std::size_t>(j);
      // SetLevel writes the equilibrium quantities at this F into slot k of every series.
      SetLevel(Series, k, model.EqmYieldvF(F));
      // Converted in place after SetLevel; 3,000,000 recruits become 3.
      Series[YieldQuantity::Recruitment][k] /= kMillions;
      // A stop leaves every later level at 0.
      if (control.Stopped()) return;
      // F grows by repeated addition: StartF 0.2 and StepF 0.1 give 0.2, 0.3, 0.4 for levels 1 to
      // 3.
      F = F + Grid.StepF;
    }
  }

  drivers::FGrid Grid;
  engine::SimulationValues Values;
  bool Found = false;
  drivers::UnexploitedStock Stock;
  YieldSeries Series;
};

class YieldvFRun final : public drivers::FCurveRun {
 public:
  YieldvFRun(clsSimpleModel& model, const drivers::FGrid& grid, const errors::TrapSite& site)
      : model_(model), grid_(grid), site_(site) {}

  FCurveResults& Collection() override { return results_; }

  std::unique_ptr<drivers::SimulationJob> Prepare(long i) override {
    if (!drivers::Drawn(model_, site_)) return nullptr;
    auto job = std::make_unique<YieldJob>(grid_);
    // This fixes the relationship's SSB0 and R0 for the values just drawn; the snapshot copies
    // them.
    drivers::UnexploitedStock& stock = job->Stock;
    errors::RunTrapped(site_, [&] {
      // zeroState_ belongs to the run and is overwritten for each simulation; the job keeps only
      // the unexploited values in Stock.
      job->Found = model_.EquilNoFishing(zeroState_, &stock.SSB0, &stock.FishableBiomass0,
                                         &stock.TotalBiomass0, &stock.R0);
    });
    // The snapshot is taken even without an equilibrium, though Compute then leaves it unused.
    errors::RunTrapped(site_, [&] { job->Values = model_.TakeEquilibriumValues(); });
    errors::RunTrapped(site_, [&] { drivers::SaveAll(results_, model_, i); });
    return job;
  }

  void Append(drivers::SimulationJob& done) override {
    auto& job = static_cast<YieldJob&>(done);
    // The absolute values must be appended before MakeRelative rewrites the series.
    results_.AppendYieldResults(job.Series);
    bool failed = false;
    // Without an equilibrium the all-zero series is appended again unscaled as the relative
    // values.
    if (job.Found) drivers::MakeRelative(job.Series, 1, job.Stock, failed);
    // Set when an unexploited value is 0 (see Relative). The error is reported, and the relative
    // values are still appended.
    if (failed) errors::ReportRaised(site_, 11, "Division by zero");
    results_.AppendYieldZeroResults(job.Series);
  }

 private:
  clsSimpleModel& model_;
  drivers::FGrid grid_;
  errors::TrapSite site_;
  clsStockState zeroState_;
  clsYieldvFResults results_;
};

}  // namespace

void clsDrivers::EqmYieldvF() {
  static const drivers::FCurveDriver driver{
      "EqmYieldvF",
      [](clsSimpleModel& model) -> const std::shared_ptr<clsEquilibrium>& {
        return model.EqmYield();
      },
      12251,
      "Calculating yield at equilibrium: ",
      "Calculating yield at equilibrium... finished",
      "Calculating yield at equilibrium... cancelled",
      "Calculating yield at equilibrium... failed",
      [](clsSimpleModel& model, const drivers::FGrid& grid, const errors::TrapSite& site) {
        return std::unique_ptr<drivers::FCurveRun>(new YieldvFRun(model, grid, site));
      }};
  RunFCurve(driver);
}
