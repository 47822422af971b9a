#pragma once
#include "errors/Trap.h"
#include "main/drivers/DriverServices.h"

namespace drivers {

// Locks the main window for a run and unlocks it however the run ends; with `focus` the window
// also takes the focus back.
class WindowLock {
 public:
  WindowLock(DriverServices& services, const errors::TrapSite& site, bool focus)
      : services_(services), site_(site), focus_(focus) {
    errors::RunTrapped(site_, [&] { services_.Enabled(false); });
  }
  ~WindowLock() {
    errors::RunTrapped(site_, [&] { services_.Enabled(true); });
    if (focus_) errors::RunTrapped(site_, [&] { services_.SetFocus(); });
  }
  WindowLock(const WindowLock&) = delete;
  WindowLock& operator=(const WindowLock&) = delete;

 private:
  DriverServices& services_;
  const errors::TrapSite& site_;
  bool focus_;
};

}  // namespace drivers
