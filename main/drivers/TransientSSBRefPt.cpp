#include <string>
#include <vector>

#include "errors/ErrorCapture.h"
#include "errors/Trap.h"
#include "fishing/clsTransientFishing.h"
#include "main/drivers/DriverServices.h"
#include "main/drivers/DriverSteps.h"
#include "main/drivers/ProjectionJob.h"
#include "main/drivers/SimulationRunner.h"
#include "main/drivers/clsDrivers.h"
#include "main/model/Orvanta.h"
#include "main/model/clsSimpleModel.h"
#include "parameters/clsRandSeed.h"
#include "platform/MessageBox.h"
#include "results/clsNumSimulations.h"

namespace {

// Whether the SSB of some year, year 0 included, lies below the fraction Y of SSB0.
bool Fallen(const std::vector<double>& SSB, double SSB0, double Y) {
  for (const double ssb : SSB) {
    if (ssb / SSB0 < Y) return true;
  }
  return false;
}

}  // namespace

std::optional<double> clsDrivers::TransientSSBRefPt(double F) {
  const errors::TrapSite site{"FUNCTION", "TransientSSBRefPt", "frmSimpleModel",
                              orvanta::kDeliverable};
  drivers::DriverServices& services = services_;
  clsSimpleModel& model = services.Model();
  const std::shared_ptr<clsTransientFishing>& fishing = model.TransientFishing();

  errors::RunTrapped(site, [&] {
    fishing->StartF(F);
    fishing->NumPairs(1);
    fishing->FData(1, 0, F);
    fishing->FData(0, 0, 1);
  });

  if (drivers::CrossCheckCancelled(services, site)) {
    errors::RunTrapped(site,
                       [&] { services.CurrentStatus("Transient SSB reference point cancelled"); });
    return std::nullopt;
  }

  long NY = 0;
  errors::RunTrapped(site, [&] { NY = fishing->NumYears(); });
  drivers::ProjectionSchedule schedule;
  schedule.NumYears = NY;
  schedule.F.assign(static_cast<std::size_t>(NY < 0 ? 0 : NY) + 1, 0.0);
  long n = 0;
  errors::RunTrapped(site, [&] { services.Enabled(false); });
  errors::RunTrapped(site, [&] { n = model.NumSimulations()->Value(); });
  errors::RunTrapped(site, [&] {
    services.CurrentStatus("Calculating yearly fishing: " + std::to_string(n) + " simulations");
  });
  // The run fixed the seed, so every evaluation draws the same values.
  errors::RunTrapped(site, [&] { model.RandSeed()->Reset(); });
  for (std::size_t y = 0; y < schedule.F.size(); ++y) {
    schedule.F[y] = fishing->FInYear(static_cast<long>(y));
  }
  errors::RunTrapped(site, [&] { IncrementProgress(); });

  const double Y = ssbRatio_;
  long run = 0, fallen = 0, unevaluated = 0;
  drivers::RunSteps steps;
  steps.Prepare = [&](long) -> std::unique_ptr<drivers::SimulationJob> {
    if (!drivers::Drawn(model, site)) {
      errors::RunTrapped(site,
                         [&] { platform::MsgBox("Programmers trap... ", platform::box::OkOnly); });
      errors::RunTrapped(
          site, [&] { services.CurrentStatus("Yearly fishing calculations... cancelled"); });
      return nullptr;
    }
    auto job = std::make_unique<drivers::ProjectionJob>(schedule);
    errors::RunTrapped(site, [&] { job->Unexploited(model); });
    errors::RunTrapped(site, [&] { job->DrawAhead(); });
    return job;
  };
  // A stock that cannot sustain the F (its projection fails though the unexploited equilibrium
  // exists) has collapsed, so it has fallen; without an unexploited equilibrium there is no
  // SSB0 to fall from, and such a simulation is only counted as run.
  steps.Append = [&](drivers::SimulationJob& done) {
    auto& job = static_cast<drivers::ProjectionJob&>(done);
    ++run;
    if (!job.Found) ++unevaluated;
    if (job.Found && (job.Projected ? Fallen(job.SSB, job.SSB0, Y) : F > 0)) ++fallen;
    return drivers::AppendVerdict::Next;
  };
  // The evaluation tests no Cancel; the window stays live, and the search acts on a Cancel
  // between evaluations.
  steps.CancelPressed = [&] {
    errors::RunTrapped(site, [&] { services.ProcessEvents(); });
    return false;
  };
  steps.WriteLog = [this](errors::ErrorCapture& log) { WriteSearchLog(log); };
  drivers::RunReport report;
  report.Outcome = drivers::RunOutcome::Stopped;
  errors::RunTrapped(site, [&] { report = Runner().Run(1, n, steps); });
  // A draw's warning leaves the stock evaluated; only a stock without an unexploited equilibrium
  // was not.
  stocksUnevaluated_ = run > 0 && unevaluated == run;
  if (report.Outcome != drivers::RunOutcome::Finished) return std::nullopt;
  return run == 0 ? 0.0 : static_cast<double>(fallen) / static_cast<double>(run);
}

void clsDrivers::WriteSearchLog(errors::ErrorCapture& log) {
  if (log.Empty()) return;
  if (searchLogged_) {
    log.Discard();
    return;
  }
  searchLogged_ = true;
  log.WriteToLog();
}
