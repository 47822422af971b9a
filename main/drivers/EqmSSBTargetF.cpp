#include <string>
#include <vector>

#include "equilibrium/clsYieldReferencePoints.h"
#include "errors/Trap.h"
#include "main/drivers/DriverServices.h"
#include "main/drivers/DriverSteps.h"
#include "main/drivers/ProgressSteps.h"
#include "main/drivers/SSBSearchSteps.h"
#include "main/drivers/SimulationRunner.h"
#include "main/drivers/clsDrivers.h"
#include "main/engine/PopulationModel.h"
#include "main/engine/ReferencePoints.h"
#include "main/engine/SimulationValues.h"
#include "main/model/Orvanta.h"
#include "main/model/clsSimpleModel.h"
#include "parameters/clsRandSeed.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "stock/clsStockState.h"

namespace {

// The marker of a simulation without an unexploited equilibrium; a search without an F gives -1.
constexpr double kNoEquilibrium = -2;

struct TargetJob final : drivers::SimulationJob {
  void Compute(const drivers::RunControl&) override {
    if (!Found) return;
    engine::PopulationModel model(Values);
    double yield = 0, ssb = 0, fishable = 0, total = 0, recruitment = 0;
    engine::BiomassTargetFind(model, ZeroState, Target, 0, F, yield, ssb, fishable, total,
                              recruitment);
  }

  engine::SimulationValues Values;
  clsStockState ZeroState;
  bool Found = false;
  double Target = 0;
  double F = kNoEquilibrium;
};

// Gives the model its reference-point choices back however the function ends.
class ChoicesGuard {
 public:
  explicit ChoicesGuard(std::shared_ptr<clsYieldReferencePoints> choices)
      : choices_(std::move(choices)), saved_(*choices_) {}
  ~ChoicesGuard() { *choices_ = saved_; }
  ChoicesGuard(const ChoicesGuard&) = delete;
  ChoicesGuard& operator=(const ChoicesGuard&) = delete;

 private:
  std::shared_ptr<clsYieldReferencePoints> choices_;
  clsYieldReferencePoints saved_;
};

}  // namespace

std::optional<double> clsDrivers::EqmSSBTargetF(double Y) {
  const errors::TrapSite site{"FUNCTION", "EqmSSBTargetF", "frmSimpleModel", orvanta::kDeliverable};
  drivers::DriverServices& services = services_;
  clsSimpleModel& model = services.Model();
  drivers::ProgressSteps& progress = OwnSteps();

  errors::RunTrapped(site, [&] { services.Enabled(false); });
  if (drivers::CrossCheckCancelled(services, site)) return std::nullopt;

  errors::RunTrapped(site, [&] { services.CurrentStatus("Select yield reference points... "); });
  errors::RunTrapped(site, [&] { services.ResultOfShowingForm("Yield reference points", 2); });

  std::shared_ptr<clsYieldReferencePoints> choices = model.YieldReferencePoints();
  const ChoicesGuard guard(choices);
  double target = 0;
  errors::RunTrapped(site, [&] {
    choices->DoMSY(false);
    choices->DoSSBTarget(true);
    choices->SSBTarget(Y);
    choices->DoFishableBiomassTarget(false);
    choices->DoTotalBiomassTarget(false);
    target = choices->SSBTarget();
  });

  const auto cancelPressed = [&] {
    bool pressed = false;
    errors::RunTrapped(site, [&] { pressed = progress.CancelPressed(); });
    return pressed;
  };
  if (cancelPressed()) return std::nullopt;

  long n = 0;
  errors::RunTrapped(site, [&] { n = model.NumSimulations()->Value(); });
  errors::RunTrapped(site, [&] { model.RandSeed()->Reset(); });
  // Values that draw nothing give the same F in every simulation.
  errors::RunTrapped(site, [&] {
    if (!model.UsesRandomness()) n = 1;
  });

  std::vector<double> F;
  drivers::RunSteps steps;
  steps.Prepare = [&](long) -> std::unique_ptr<drivers::SimulationJob> {
    errors::RunTrapped(site, [&] { services.Refresh(); });
    errors::RunTrapped(site, [&] {
      services.CurrentStatus("Calculating yield reference points: " + std::to_string(n) +
                             " simulations");
    });
    if (!drivers::Drawn(model, site)) return nullptr;
    auto job = std::make_unique<TargetJob>();
    job->Target = target;
    // Fixes the relationship's SSB0 and R0 for the values just drawn; the snapshot copies them.
    errors::RunTrapped(site, [&] { job->Found = model.EquilNoFishing(job->ZeroState); });
    errors::RunTrapped(site, [&] { job->Values = model.TakeEquilibriumValues(); });
    return job;
  };
  long unevaluated = 0;
  steps.Append = [&](drivers::SimulationJob& done) {
    const auto& job = static_cast<TargetJob&>(done);
    F.push_back(job.F);
    if (!job.Found) ++unevaluated;
    errors::RunTrapped(site, [&] { services.Refresh(); });
    return drivers::AppendVerdict::Next;
  };
  steps.CancelPressed = cancelPressed;
  steps.WriteLog = [this](errors::ErrorCapture& log) { WriteSearchLog(log); };
  drivers::RunReport report;
  report.Outcome = drivers::RunOutcome::Stopped;
  errors::RunTrapped(site, [&] { report = Runner().Run(1, n, steps); });
  // A draw's warning leaves the stock evaluated; only a stock without an unexploited equilibrium
  // was not.
  stocksUnevaluated_ = !F.empty() && unevaluated == static_cast<long>(F.size());
  // A user who gave up the search for valid values has cancelled the run too.
  if (report.Outcome != drivers::RunOutcome::Finished) return std::nullopt;

  errors::RunTrapped(site, [&] { services.CurrentStatus("Yield reference points calculated"); });
  // The markers of simulations without an F would drag the mean below 0, where the search
  // that starts from it cannot go.
  return drivers::MeanOfFound(F);
}
