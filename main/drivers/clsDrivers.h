#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "main/drivers/ZBrent.h"

namespace drivers {
class DriverServices;
class ProgressSteps;
class SimulationRunner;
struct FCurveDriver;
struct ReferencePointDriver;
}  // namespace drivers
class clsYieldState;
namespace errors {
class ErrorCapture;
}

// The calculation commands of the Equilibrium and Transient menus, each run from start to end:
// cross-check, settings, a Monte Carlo loop over simulations on every core, and the result window.
// The main window's menu items only call these; everything they need of the window goes through
// the services.
class clsDrivers {
 public:
  // `threads` evaluate the simulations; the draws stay on the calling thread.
  explicit clsDrivers(drivers::DriverServices& services, unsigned threads = DefaultThreads());
  ~clsDrivers();
  clsDrivers(const clsDrivers&) = delete;
  clsDrivers& operator=(const clsDrivers&) = delete;

  // Equilibrium > Yield-per-recruit v F.
  void EqmYPRvF();
  // Equilibrium > Yield v F.
  void EqmYieldvF();
  // Equilibrium > Yield-per-recruit reference points.
  void EqmYPRReferencePoints();
  // Equilibrium > Yield reference points.
  void EqmYieldReferencePoints();
  // Marks simulation i of a requested state as one without an unexploited equilibrium (-2 in all
  // six fields); does nothing when not requested.
  void EqmYieldNoZeroState(long i, bool requested, clsYieldState& state);
  // Transient > Yearly projections.
  void TransientYealyFishing();

  // Transient > Transient SSB reference point: the F that gives a chosen probability of the SSB
  // falling below a fraction of its unexploited level within a number of years.
  void TransientSSBFrontEnd();
  // The mean over the simulations of the equilibrium F at which SSB is the fraction Y of its
  // unexploited level; 0 when no simulation has one. Nothing when the user cancelled (the
  // cross-check, the progress window or the search for valid values).
  std::optional<double> EqmSSBTargetF(double Y);
  // The share of the simulations whose SSB falls below SSBRatio() of its unexploited level in
  // some year of a projection at the constant F over the schedule's years. Nothing when the
  // cross-check was cancelled or the user gave up the search for valid values.
  std::optional<double> TransientSSBRefPt(double F);
  // The search for F with P(F) = X between x1 and x2, on the main window's own progress; an
  // evaluation that returned nothing ends it as cancelled.
  drivers::ZBrentOutcome ZBrent(double x1, double x2, double X);
  // One step of the main window's own progress.
  void IncrementProgress();
  // Y of the transient SSB search.
  double SSBRatio() const { return ssbRatio_; }
  void SSBRatio(double Y) { ssbRatio_ = Y; }
  // Whether no simulation of the last EqmSSBTargetF or TransientSSBRefPt had an unexploited
  // equilibrium, so that no stock could be evaluated at all.
  bool StocksUnevaluated() const { return stocksUnevaluated_; }

  // One individual-fish length-frequency run with management run `runNumber` of the management
  // data set; no main-window command starts it. A skip flag other than 0 skips the settings.
  void TransientLengthFrequency(std::int16_t runNumber, std::int16_t skipDialog);

  drivers::DriverServices& Services() { return services_; }
  // The loop over simulations every driver runs on; created on first use.
  drivers::SimulationRunner& Runner();
  unsigned Threads() const { return threads_; }
  // Every core of the machine.
  static unsigned DefaultThreads();

 private:
  // The frame both versus-F runs share.
  void RunFCurve(const drivers::FCurveDriver& driver);
  // The frame both reference-point runs share.
  void RunReferencePoints(const drivers::ReferencePointDriver& driver);

  // The main window's own progress, as the transient SSB search steps it.
  drivers::ProgressSteps& OwnSteps();

  drivers::DriverServices& services_;
  unsigned threads_;
  std::unique_ptr<drivers::SimulationRunner> runner_;
  std::unique_ptr<drivers::ProgressSteps> ownSteps_;
  double ssbRatio_ = 0;

  // The transient SSB search evaluates the stocks over and over: the error log takes the lines of
  // the first simulation that logged any in a search, and no more.
  void WriteSearchLog(errors::ErrorCapture& log);
  bool searchLogged_ = false;
  bool stocksUnevaluated_ = false;
};
