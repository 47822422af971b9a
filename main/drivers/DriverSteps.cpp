/*
 * Each driver step wraps one call to the model, the services or a progress window in
 * errors::RunTrapped at the caller's site. When a call raises, the step returns the default it set
 * before the call.
 */
#include "main/drivers/DriverSteps.h"

#include <cstdint>

#include "main/drivers/DriverServices.h"
#include "main/model/clsSimpleModel.h"

namespace drivers {

bool CrossCheckCancelled(DriverServices& services, const errors::TrapSite& site) {
  clsSimpleModel& model = services.Model();
  std::int32_t check = 0;
  errors::RunTrapped(site, [&] { check = model.CrossCheckParameters(); });
  // Remedies are taken even when the check raised or was cancelled.
  errors::RunTrapped(site, [&] { services.TakeRemedyChanges(); });
  return check == clsSimpleModel::kCheckCancelled;
}

bool Drawn(clsSimpleModel& model, const errors::TrapSite& site) {
  // Starts true, so a draw that raised does not read as the user giving up.
  bool drawn = true;
  errors::RunTrapped(site, [&] { drawn = model.GenerateNewValues(); });
  return drawn;
}

short ShowSettings(DriverServices& services, const errors::TrapSite& site,
                   const std::string& instruction, const std::string& label,
                   const std::function<short()>& show) {
  // Stays 0 when the dialog raised, and that 0 is still reported as the outcome.
  short code = 0;
  errors::RunTrapped(site, [&] { services.CurrentStatus(instruction); });
  errors::RunTrapped(site, [&] { code = show(); });
  errors::RunTrapped(site, [&] { services.ResultOfShowingForm(label, code); });
  return code;
}

bool CancelPressed(DriverProgress& progress, const errors::TrapSite& site) {
  bool cancelled = false;
  errors::RunTrapped(site, [&] { cancelled = progress.CancelPressed(); });
  return cancelled;
}

std::unique_ptr<DriverProgress> OpenProgress(DriverServices& services, long n,
                                             const errors::TrapSite& site) {
  std::unique_ptr<DriverProgress> progress = services.NewProgress();
  errors::RunTrapped(site, [&] { progress->Max(static_cast<short>(n)); });
  errors::RunTrapped(site, [&] { progress->Value(0); });
  return progress;
}

RunReport RunSimulations(SimulationRunner& runner, long n, RunSteps& steps,
                         DriverProgress& progress, const errors::TrapSite& site) {
  // The lambda holds progress and site by reference, so steps must not run after this call's
  // arguments are gone.
  steps.CancelPressed = [&progress, &site] { return CancelPressed(progress, site); };
  RunReport report;
  // Preset so that a Run that raised leaves the report as Stopped.
  report.Outcome = RunOutcome::Stopped;
  errors::RunTrapped(site, [&] { report = runner.Run(1, n, steps); });
  return report;
}

}  // namespace drivers
