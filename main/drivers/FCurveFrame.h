#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "errors/Trap.h"
#include "main/drivers/SimulationRunner.h"

class clsEquilibrium;
class clsSimpleModel;
class FCurveResults;

namespace drivers {

// The F levels of a versus-F run: level j's F is StartF plus j - 1 additions of StepF.
struct FGrid {
  double StartF = 0;
  double StepF = 0;
  long NumFLevels = 0;
};

// Int((EndF - StartF) / StepF + 0.0001) + 1; 0 when the quotient is no number.
long NumFLevels(double StartF, double StepF, double EndF);

// A relative value; over an unexploited value of 0 it is 0 and `failed` is set.
double Relative(double value, double unexploited, bool& failed);

// One versus-F run's collection and its per-simulation steps.
class FCurveRun {
 public:
  virtual ~FCurveRun() = default;
  virtual FCurveResults& Collection() = 0;
  // Window thread, in order: draws simulation i, takes its snapshot, records its parameters.
  // Null when the user gave up the draws.
  virtual std::unique_ptr<SimulationJob> Prepare(long i) = 0;
  // Window thread, in order: appends the absolute and then the relative values. A result file
  // that cannot be written raises.
  virtual void Append(SimulationJob& job) = 0;
};

// What tells one versus-F driver from the other.
struct FCurveDriver {
  const char* Procedure;
  const std::shared_ptr<clsEquilibrium>& (*Settings)(clsSimpleModel& model);
  short HelpContext;
  const char* RunningText;
  const char* FinishedText;
  const char* CancelledText;
  // After a result file that could not be written, which the collection has shown.
  const char* FailedText;
  std::function<std::unique_ptr<FCurveRun>(clsSimpleModel& model, const FGrid& grid,
                                           const errors::TrapSite& site)>
      NewRun;
};

// The parameter record of simulation i, from the model's current components.
void SaveAll(FCurveResults& collection, clsSimpleModel& model, long i);

// A work array of levels 1 to NumFLevels, all 0 (slot 0 unused).
inline std::vector<double> Levels(const FGrid& grid) {
  return std::vector<double>(static_cast<std::size_t>(grid.NumFLevels) + 1, 0.0);
}

}  // namespace drivers
