#pragma once
#include <functional>
#include <memory>
#include <string>

#include "errors/Trap.h"
#include "main/drivers/SimulationRunner.h"

class clsSimpleModel;

namespace drivers {

class DriverProgress;
class DriverServices;

// Each step below is trapped at `site`, so a failure is logged and the driver goes on.

// The parameter cross-check with its remedies taken; true when the user cancelled it.
bool CrossCheckCancelled(DriverServices& services, const errors::TrapSite& site);

// The next simulation's values; false when the user gave up the search for valid ones.
bool Drawn(clsSimpleModel& model, const errors::TrapSite& site);

// The settings dialog under its instruction in the status line, its outcome reported as a status
// line; the dialog's result code (0 when it failed or was cancelled).
short ShowSettings(DriverServices& services, const errors::TrapSite& site,
                   const std::string& instruction, const std::string& label,
                   const std::function<short()>& show);

bool CancelPressed(DriverProgress& progress, const errors::TrapSite& site);

// The progress window over n simulations, opened at 0. Max and Value are separate steps: Value
// opens the window even when Max refused n.
std::unique_ptr<DriverProgress> OpenProgress(DriverServices& services, long n,
                                             const errors::TrapSite& site);

// Simulations 1 to n with Cancel read from `progress`; a run that raised reads as Stopped.
RunReport RunSimulations(SimulationRunner& runner, long n, RunSteps& steps,
                         DriverProgress& progress, const errors::TrapSite& site);

}  // namespace drivers
