/*
 * Runs yearly projections under the transient fishing schedule. After a cross-check, the settings
 * dialog and a check on the number of years, the main window is locked and the per-year F is fixed
 * in a ProjectionSchedule. Then n simulations run through RunSimulations, with n set to 1 when the
 * model uses no randomness. Prepare builds each job from drawn parameters and saves them, and
 * Append writes that job's yield series to the results, first absolute and then relative. The
 * ending, whether refused, stopped, cancelled or finished, picks the status, and results are shown
 * only when the run finished and Cancel was not pressed.
 */
#include <algorithm>
#include <string>

#include "errors/Trap.h"
#include "fishing/FishingSupport.h"
#include "fishing/clsTransientFishing.h"
#include "main/drivers/DriverServices.h"
#include "main/drivers/DriverSteps.h"
#include "main/drivers/FCurveFrame.h"
#include "main/drivers/ProjectionJob.h"
#include "main/drivers/ReferencePointFrame.h"
#include "main/drivers/YieldFractions.h"
#include "main/drivers/clsDrivers.h"
#include "main/model/Orvanta.h"
#include "main/model/clsSimpleModel.h"
#include "parameters/clsRandSeed.h"
#include "platform/MessageBox.h"
#include "results/clsNumSimulations.h"
#include "results/clsTransientResults.h"

namespace {

// Recruitment is appended in millions, the unit of R0.
constexpr double kMillions = 1e6;
// The schedule dialog keeps the years within these; a parameter file may not.
constexpr long kFewestYears = 1;
// A count outside this range is refused before any simulation runs.
constexpr long kMostYears = fishing::kMaxNumYears;

constexpr const char* kCancelled = "Yearly projection calculations... cancelled";
constexpr const char* kFailed = "Yearly projection calculations... failed";

void WarnYears(long years) {
  platform::MsgBox(
      "The yearly fishing schedule has " + std::to_string(years) + " years.\rIt must have from " +
          std::to_string(kFewestYears) + " to " + std::to_string(kMostYears) + " years.",
      platform::box::OkOnly + platform::box::Exclamation, "Yearly projections parameters");
}

// Appends one simulation's projection, absolute then relative to its unexploited stock.
void AppendProjection(clsTransientResults& results, drivers::ProjectionJob& job,
                      const errors::TrapSite& site) {
  // A failed projection is still appended, as all zeros in both the absolute and the relative
  // results.
  const bool ok = job.Ok();
  YieldSeries& series = job.Series;
  if (!ok) {
    for (std::vector<double>& values : series) std::fill(values.begin(), values.end(), 0.0);
  } else {
    // For example, a recruitment of 2,500,000 is appended as 2.5.
    for (double& r : series[YieldQuantity::Recruitment]) r = r / kMillions;
  }
  // The absolute values go in first, because MakeRelative then overwrites the same series in
  // place.
  results.AppendYieldResults(series);
  if (ok) {
    bool failed = false;
    // first is 0, so every year is made relative, year 0 included.
    drivers::MakeRelative(series, 0,
                          {.SSB0 = job.SSB0,
                           .FishableBiomass0 = job.FishableBiomass0,
                           .TotalBiomass0 = job.TotalBiomass0,
                           .R0 = job.R0},
                          failed);
    // The relative series is still appended; each quantity divided by an unexploited value of 0
    // has become 0.
    if (failed) errors::ReportRaised(site, 11, "Division by zero");
  }
  results.AppendYieldZeroResults(series);
}

}  // namespace

void clsDrivers::TransientYealyFishing() {
  using drivers::RunOutcome;
  const errors::TrapSite site{"SUB", "TransientYealyFishing", "frmSimpleModel",
                              orvanta::kDeliverable};
  drivers::DriverServices& services = services_;
  clsSimpleModel& model = services.Model();

  if (drivers::CrossCheckCancelled(services, site)) {
    errors::RunTrapped(site, [&] { services.SetFocus(); });
    return;
  }
  // A code of 0 means the dialog was cancelled.
  const short code = drivers::ShowSettings(
      services, site, "Enter parameters for yearly projections", "Yearly projections parameters",
      [&] { return model.TransientFishing()->Show(); });
  if (code == 0) {
    errors::RunTrapped(site, [&] { services.SetFocus(); });
    return;
  }
  drivers::ProjectionSchedule schedule;
  errors::RunTrapped(site, [&] { schedule.NumYears = model.TransientFishing()->NumYears(); });
  // For example, 0 years, or more than fishing::kMaxNumYears, is warned about and nothing runs.
  if (schedule.NumYears < kFewestYears || schedule.NumYears > kMostYears) {
    errors::RunTrapped(site, [&] { WarnYears(schedule.NumYears); });
    errors::RunTrapped(site, [&] { services.SetFocus(); });
    return;
  }

  errors::RunTrapped(site, [&] { services.Enabled(false); });
  // From here on, every return unlocks the main window.
  const drivers::UnlockWhenDone unlock(services, site);

  // A model without randomness runs a single simulation.
  long n = 1;
  errors::RunTrapped(site, [&] {
    if (model.UsesRandomness()) n = model.NumSimulations()->Value();
  });
  errors::RunTrapped(site, [&] {
    services.CurrentStatus("Calculating yearly fishing: " + std::to_string(n) + " simulations");
  });
  const long NY = schedule.NumYears;
  // Holds one F for each of the years 0 to NY, so NY+1 entries.
  schedule.F.assign(static_cast<std::size_t>(NY) + 1, 0.0);
  errors::RunTrapped(site, [&] { model.RandSeed()->Reset(); });
  clsTransientResults results;
  errors::RunTrapped(site, [&] {
    results.DoResults(true);
    results.NumSimulations(n);
  });
  errors::RunTrapped(site, [&] { results.NumYears(NY); });
  for (long y = 0; y <= NY; ++y) {
    errors::RunTrapped(site, [&] {
      schedule.F[static_cast<std::size_t>(y)] = model.TransientFishing()->FInYear(y);
      results.F(y, schedule.F[static_cast<std::size_t>(y)]);
    });
  }
  std::unique_ptr<drivers::DriverProgress> progress = drivers::OpenProgress(services, n, site);

  drivers::RunSteps steps;
  // When Drawn fails, no job is returned for simulation s.
  steps.Prepare = [&](long s) -> std::unique_ptr<drivers::SimulationJob> {
    if (!drivers::Drawn(model, site)) return nullptr;
    auto job = std::make_unique<drivers::ProjectionJob>(schedule);
    errors::RunTrapped(site, [&] { job->Unexploited(model); });
    // Each simulation's parameters are saved under its own index s.
    errors::RunTrapped(site, [&] { drivers::SaveAll(*results.Parameters(), model, s); });
    errors::RunTrapped(site, [&] { job->DrawAhead(); });
    return job;
  };
  steps.Append = [&](drivers::SimulationJob& done) {
    auto& job = static_cast<drivers::ProjectionJob&>(done);
    try {
      AppendProjection(results, job, site);
      // The files hold the last appends until written; a disk that takes them not still stops
      // the run.
      if (job.Index() == n) results.Flush();
    } catch (...) {
      // The collection has shown why its file failed; the run cannot go on without it.
      errors::ReportError(site, false);
      return drivers::AppendVerdict::Stop;
    }
    errors::RunTrapped(site, [&] { progress->Value(static_cast<short>(job.Index())); });
    return drivers::AppendVerdict::Next;
  };
  const drivers::RunReport report = drivers::RunSimulations(Runner(), n, steps, *progress, site);

  // Refused is handled before Cancel is read, and the progress value is set to its maximum of n.
  if (report.Outcome == RunOutcome::Refused) {
    // The user gave up the search for valid values: the progress window closes at once.
    errors::RunTrapped(site, [&] { progress->Value(static_cast<short>(n)); });
    errors::RunTrapped(site, [&] { services.CurrentStatus(kCancelled); });
    return;
  }
  const bool cancelled = drivers::CancelPressed(*progress, site);
  // A stopped run reports failure even if Cancel was also pressed.
  if (report.Outcome == RunOutcome::Stopped) {
    // A result file could not be written; the collection has said why.
    errors::RunTrapped(site, [&] { services.CurrentStatus(kFailed); });
    errors::RunTrapped(site, [&] { services.Refresh(); });
  } else if (cancelled || report.Outcome != RunOutcome::Finished) {
    errors::RunTrapped(site, [&] { services.CurrentStatus(kCancelled); });
    errors::RunTrapped(site, [&] { services.Refresh(); });
  } else {
    errors::RunTrapped(
        site, [&] { services.CurrentStatus("Yearly projection calculations... finished"); });
    errors::RunTrapped(site, [&] { services.ShowResults(results); });
  }
}
