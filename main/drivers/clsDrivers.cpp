/*
 * Builds the drivers object and creates the simulation runner and the progress steps over the
 * window's own progress on first request, keeping each for later calls.
 */
#include "main/drivers/clsDrivers.h"

#include "main/drivers/DriverServices.h"
#include "main/drivers/ProgressSteps.h"
#include "main/drivers/SimulationRunner.h"

// A requested count of 0 becomes 1, so the runner is never built with no threads.
clsDrivers::clsDrivers(drivers::DriverServices& services, unsigned threads)
    : services_(services), threads_(threads < 1 ? 1 : threads) {}

clsDrivers::~clsDrivers() = default;

unsigned clsDrivers::DefaultThreads() { return drivers::SimulationRunner::AllCores(); }

drivers::SimulationRunner& clsDrivers::Runner() {
  if (!runner_) runner_ = std::make_unique<drivers::SimulationRunner>(threads_);
  return *runner_;
}

drivers::ProgressSteps& clsDrivers::OwnSteps() {
  if (!ownSteps_) ownSteps_ = std::make_unique<drivers::ProgressSteps>(services_.OwnProgress());
  return *ownSteps_;
}
