/*
 * Holds the shared frame of the versus-F runs. NumFLevels turns the settings' F range into a level
 * count, Relative divides by an unexploited value, and SaveAll records a simulation's parameters.
 * RunFCurve checks the inputs, shows the settings dialog and rejects a bad grid. It then locks the
 * window, sets up the collection, seed and progress, drives RunSimulations with the run's Prepare
 * and Append, and picks the status line from the outcome.
 */
#include "main/drivers/FCurveFrame.h"

#include <cmath>
#include <string>

#include "equilibrium/clsEquilibrium.h"
#include "errors/Trap.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/drivers/DriverServices.h"
#include "main/drivers/DriverSteps.h"
#include "main/drivers/WindowLock.h"
#include "main/drivers/clsDrivers.h"
#include "main/model/Orvanta.h"
#include "main/model/clsSimpleModel.h"
#include "mortality/clsNaturalMortality.h"
#include "parameters/clsRandSeed.h"
#include "platform/MessageBox.h"
#include "recruitment/clsSRR.h"
#include "results/FCurveResults.h"
#include "results/clsNumSimulations.h"
#include "results/clsSimulationParameters.h"
#include "stock/clsSeasons.h"

namespace drivers {

// A grid from a parameter file can be empty or absurdly fine; the run refuses both up front.
constexpr long kMaxFLevels = 100000;

long NumFLevels(double StartF, double StepF, double EndF) {
  // The 0.0001 absorbs rounding: StartF 0, EndF 1, StepF 0.1 can divide to 9.9999999, which still
  // floors to 10 and gives 11 levels.
  const double levels = std::floor((EndF - StartF) / StepF + 0.0001) + 1;
  // StepF 0 gives an infinite or NaN quotient, and EndF below StartF gives a negative count; both
  // return 0. StartF 1, EndF 0.5, StepF 0.1 gives floor(-4.9999) + 1 = -4, so 0.
  if (!std::isfinite(levels) || levels < 0) return 0;
  // Capped at one past the limit before the cast to long, so an enormous count is still
  // recognisably too many.
  if (levels > static_cast<double>(kMaxFLevels) + 1) return kMaxFLevels + 1;
  return static_cast<long>(levels);
}

double Relative(double value, double unexploited, bool& failed) {
  // failed is only ever set, never cleared, so a caller can pass one flag through many divisions
  // and check it once.
  if (unexploited == 0) {
    failed = true;
    return 0;
  }
  return value / unexploited;
}

void SaveAll(FCurveResults& collection, clsSimpleModel& model, long i) {
  collection.Parameters()->SaveAll(i, *model.AgesAndLengths(), *model.LengthWeight(),
                                   model.MaximumAge(), *model.NaturalMortality(), *model.RandSeed(),
                                   *model.Seasons(), *model.SRR(), *model.VonBertalanffy());
}

}  // namespace drivers

namespace {

void WarnGrid(long levels) {
  platform::MsgBox("The fishing mortality range gives " + std::to_string(levels) +
                       " levels.\rIt must give from 1 to " + std::to_string(drivers::kMaxFLevels) +
                       " levels.",
                   platform::box::OkOnly + platform::box::Exclamation, "Fishing mortality range");
}

}  // namespace

// Every window call runs trapped, so a failing status or focus call does not stop the run.
void clsDrivers::RunFCurve(const drivers::FCurveDriver& driver) {
  using drivers::RunOutcome;
  const errors::TrapSite site{"SUB", driver.Procedure, "frmSimpleModel", orvanta::kDeliverable};
  drivers::DriverServices& services = services_;
  clsSimpleModel& model = services.Model();

  // A cancelled cross-check ends the run with only the focus given back.
  if (drivers::CrossCheckCancelled(services, site)) {
    errors::RunTrapped(site, [&] { services.SetFocus(); });
    return;
  }

  const short code = drivers::ShowSettings(
      services, site, "Enter fishing mortality range", "Fishing mortality range",
      [&] { return driver.Settings(model)->Show(driver.HelpContext); });
  // Code 0 ends the run before anything is locked or drawn.
  if (code == 0) {
    errors::RunTrapped(site, [&] { services.SetFocus(); });
    return;
  }

  drivers::FGrid grid;
  double endF = 0;
  // If reading the settings fails, the grid stays 0, 0, 0; the quotient 0 / 0 is NaN, NumFLevels
  // returns 0, and the warning below shows.
  errors::RunTrapped(site, [&] {
    const clsEquilibrium& settings = *driver.Settings(model);
    grid.StartF = settings.StartF();
    grid.StepF = settings.StepF();
    endF = settings.EndF();
  });
  grid.NumFLevels = drivers::NumFLevels(grid.StartF, grid.StepF, endF);
  // The upper bound catches the kMaxFLevels + 1 that NumFLevels returns for too fine a grid.
  if (grid.NumFLevels < 1 || grid.NumFLevels > drivers::kMaxFLevels) {
    errors::RunTrapped(site, [&] { WarnGrid(grid.NumFLevels); });
    errors::RunTrapped(site, [&] { services.SetFocus(); });
    return;
  }

  // The lock lives until RunFCurve returns, whichever way it returns.
  const drivers::WindowLock lock(services, site, true);
  long n = 0;
  errors::RunTrapped(site, [&] { n = model.NumSimulations()->Value(); });
  errors::RunTrapped(site, [&] {
    services.CurrentStatus(driver.RunningText + std::to_string(n) + " simulations");
  });
  // The collection is given the grid before any simulation appends to it.
  std::unique_ptr<drivers::FCurveRun> run = driver.NewRun(model, grid, site);
  FCurveResults& collection = run->Collection();
  errors::RunTrapped(site, [&] {
    collection.NumFLevels(grid.NumFLevels);
    collection.StartF(grid.StartF);
    collection.StepF(grid.StepF);
  });
  errors::RunTrapped(site, [&] { model.RandSeed()->Reset(); });
  errors::RunTrapped(site, [&] {
    collection.DoResults(true);
    collection.NumSimulations(n);
  });
  std::unique_ptr<drivers::DriverProgress> progress = drivers::OpenProgress(services, n, site);

  drivers::RunSteps steps;
  steps.Prepare = [&](long i) { return run->Prepare(i); };
  steps.Append = [&](drivers::SimulationJob& job) {
    try {
      run->Append(job);
      // The files hold the last appends until written; a disk that takes them not still stops
      // the run.
      if (job.Index() == n) collection.Flush();
    } catch (...) {
      // The collection has shown why its file failed; the run cannot go on without it.
      errors::ReportError(site, false);
      // Stop makes RunSimulations report Stopped, which selects FailedText below.
      return drivers::AppendVerdict::Stop;
    }
    // The bar's value is the index of the simulation just appended.
    errors::RunTrapped(site, [&] { progress->Value(static_cast<short>(job.Index())); });
    return drivers::AppendVerdict::Next;
  };
  const drivers::RunReport report = drivers::RunSimulations(Runner(), n, steps, *progress, site);

  const bool cancelled = drivers::CancelPressed(*progress, site);
  // Draws the user gave up end the run as a Cancel does; a result file that failed ends it too,
  // but the user cancelled nothing.
  if (report.Outcome == RunOutcome::Stopped) {
    // A result file that failed: status only, no results shown.
    errors::RunTrapped(site, [&] { services.CurrentStatus(driver.FailedText); });
    errors::RunTrapped(site, [&] { services.Refresh(); });
  } else if (cancelled || report.Outcome != RunOutcome::Finished) {
    // Covers both a Cancel and any other outcome that did not finish.
    errors::RunTrapped(site, [&] { services.CurrentStatus(driver.CancelledText); });
    errors::RunTrapped(site, [&] { services.Refresh(); });
  } else {
    errors::RunTrapped(site, [&] { services.CurrentStatus(driver.FinishedText); });
    // Results are shown only after every simulation was appended.
    errors::RunTrapped(site, [&] { services.ShowResults(collection); });
  }
}
