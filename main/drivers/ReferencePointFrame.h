#pragma once
#include <functional>
#include <memory>

#include "errors/Trap.h"
#include "main/drivers/SimulationRunner.h"

class clsSimpleModel;
class clsSimulationParameters;

namespace drivers {

class DriverServices;

// One reference-point run's collection and its own steps.
class ReferencePointRun {
 public:
  virtual ~ReferencePointRun() = default;
  // The choices dialog: 0 cancelled, 1 finished, 2 altered, 3 not changed.
  virtual short ShowSettings() = 0;
  // DoReferencePoints with the choices, then the number of simulations.
  virtual void Choose(long n) = 0;
  // Window thread, in order: draws simulation i, its unexploited state, the snapshot and the
  // parameter record. Null when the user gave up the draws.
  virtual std::unique_ptr<SimulationJob> Prepare(long i) = 0;
  // Window thread, in order: stores the simulation's reference points.
  virtual void Append(SimulationJob& job) = 0;
  // After a completed run: the targets record, then the window.
  virtual void Targets() = 0;
  virtual void Show(DriverServices& services) = 0;
};

// What tells one reference-point driver from the other.
struct ReferencePointDriver {
  const char* Procedure;
  const char* Instruction;
  const char* SettingsLabel;
  std::function<std::unique_ptr<ReferencePointRun>(clsSimpleModel& model,
                                                   const errors::TrapSite& site)>
      NewRun;
};

// Unlocks the main window and gives it the focus however the run ends.
class UnlockWhenDone {
 public:
  UnlockWhenDone(DriverServices& services, const errors::TrapSite& site)
      : services_(services), site_(site) {}
  ~UnlockWhenDone();
  UnlockWhenDone(const UnlockWhenDone&) = delete;
  UnlockWhenDone& operator=(const UnlockWhenDone&) = delete;

 private:
  DriverServices& services_;
  const errors::TrapSite& site_;
};

// The parameter record of simulation i, from the model's current components.
void SaveAll(clsSimulationParameters& record, clsSimpleModel& model, long i);

// The status line of a reference-point run, written anew at every simulation.
inline constexpr const char* kReferencePointsCalculated = "Yield reference points calculated";
inline constexpr const char* kReferencePointsCancelled = "Yield reference points cancelled";

// Each search's outputs start as "not found", so a search that fails stores that.
inline constexpr double kNotFound = -1;

}  // namespace drivers
