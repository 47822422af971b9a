#pragma once
#include <cstdint>
#include <memory>

namespace drivers {
class DriverServices;
class SimulationRunner;
struct FCurveDriver;
}  // namespace drivers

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

  drivers::DriverServices& services_;
  unsigned threads_;
  std::unique_ptr<drivers::SimulationRunner> runner_;
};
