/*
 * Holds the shared frame of the reference-point runs. RunReferencePoints disables the main window
 * first, and an UnlockWhenDone guard enables it again and gives it the focus on every way out. In
 * between it runs the cross-check, the run's settings dialog, Choose, the progress bar and seed,
 * and RunSimulations with the run's Prepare and Append. Only a run that finished writes the
 * targets record and shows results.
 */
#include "main/drivers/ReferencePointFrame.h"

#include <string>

#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/drivers/DriverServices.h"
#include "main/drivers/DriverSteps.h"
#include "main/drivers/clsDrivers.h"
#include "main/model/Orvanta.h"
#include "main/model/clsSimpleModel.h"
#include "mortality/clsNaturalMortality.h"
#include "parameters/clsRandSeed.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "results/clsSimulationParameters.h"
#include "stock/clsSeasons.h"

void drivers::SaveAll(clsSimulationParameters& record, clsSimpleModel& model, long i) {
  record.SaveAll(i, *model.AgesAndLengths(), *model.LengthWeight(), model.MaximumAge(),
                 *model.NaturalMortality(), *model.RandSeed(), *model.Seasons(), *model.SRR(),
                 *model.VonBertalanffy());
}

drivers::UnlockWhenDone::~UnlockWhenDone() {
  // Each step is trapped on its own, so a failing Enabled still gives the window its focus.
  errors::RunTrapped(site_, [&] { services_.Enabled(true); });
  errors::RunTrapped(site_, [&] { services_.SetFocus(); });
}

void clsDrivers::RunReferencePoints(const drivers::ReferencePointDriver& driver) {
  using drivers::RunOutcome;
  const errors::TrapSite site{"SUB", driver.Procedure, "frmSimpleModel", orvanta::kDeliverable};
  drivers::DriverServices& services = services_;
  clsSimpleModel& model = services.Model();
  // Locked first, before the cross-check; every way out unlocks it again.
  errors::RunTrapped(site, [&] { services.Enabled(false); });
  // Declared right after the window is disabled, so each return below runs its destructor.
  const drivers::UnlockWhenDone unlock(services, site);

  // Returning here enables the window through the guard.
  if (drivers::CrossCheckCancelled(services, site)) return;

  std::unique_ptr<drivers::ReferencePointRun> run = driver.NewRun(model, site);
  const short code = drivers::ShowSettings(services, site, driver.Instruction, driver.SettingsLabel,
                                           [&] { return run->ShowSettings(); });
  if (code == 0) return;

  long n = 0;
  errors::RunTrapped(site, [&] { n = model.NumSimulations()->Value(); });
  errors::RunTrapped(site, [&] { run->Choose(n); });
  std::unique_ptr<drivers::DriverProgress> progress = services.NewProgress();
  // The maximum is the number of simulations, and each Append sets the value to its index.
  errors::RunTrapped(site, [&] { progress->Max(static_cast<short>(n)); });
  errors::RunTrapped(site, [&] { model.RandSeed()->Reset(); });
  // Value 0 opens the progress window.
  errors::RunTrapped(site, [&] { progress->Value(0); });

  drivers::RunSteps steps;
  steps.Prepare = [&](long i) { return run->Prepare(i); };
  steps.Append = [&](drivers::SimulationJob& job) {
    // Every Append lets the run go on; only a Cancel or the draws end it early.
    run->Append(job);
    errors::RunTrapped(site, [&] { progress->Value(static_cast<short>(job.Index())); });
    return drivers::AppendVerdict::Next;
  };
  const drivers::RunReport report = drivers::RunSimulations(Runner(), n, steps, *progress, site);

  const bool cancelled = drivers::CancelPressed(*progress, site);
  // Draws the user gave up end the run as a Cancel does.
  if (cancelled || report.Outcome != RunOutcome::Finished) {
    errors::RunTrapped(site, [&] { services.CurrentStatus(drivers::kReferencePointsCancelled); });
    return;
  }
  errors::RunTrapped(site, [&] { services.CurrentStatus(drivers::kReferencePointsCalculated); });
  // Targets and Show each run trapped, so a failing targets record still leaves the results shown.
  errors::RunTrapped(site, [&] { run->Targets(); });
  errors::RunTrapped(site, [&] { run->Show(services); });
}
