#pragma once
#include <functional>
#include <memory>
#include <string>

namespace results {
class frmProgress;
}

// Drives the modeless progress window of a long calculation: Max steps, Value 0 opens the window
// and starts the clock, Value i after step i shows the time elapsed and an estimate of the time
// left, Value = Max closes it. CancelPressed tells whether the user pressed Cancel.
class clsProgress {
 public:
  clsProgress();
  ~clsProgress();
  clsProgress(const clsProgress&) = delete;
  clsProgress& operator=(const clsProgress&) = delete;

  // Below 1: error 100 "Maximum must be greater than 0" to the caller.
  void Max(short value);
  short Max();
  // Out of range: the window closes and the error is logged; the caller sees none.
  void Value(short v);
  short Value();
  // Processes pending window events first, so that a waiting click on Cancel counts.
  bool CancelPressed();
  // What the window's Cancel button does, for a run stopped from elsewhere (the program ending).
  void PressCancel();
  // Test seam: runs at every look at Cancel, after the pending events, so that a test presses
  // Cancel when the calculation reaches the state it waits for rather than on a timer. An empty
  // function removes it.
  static void OnCancelLookForTesting(std::function<void()> hook);
  void Caption(const std::string& text);
  std::string Caption();

  // Whether the window is loaded and shown, for the calculation's tests.
  bool WindowLoaded() const { return window_ != nullptr; }
  bool WindowVisible() const;

 private:
  results::frmProgress& Window();
  void Unload();

  struct WindowDeleter {
    void operator()(results::frmProgress* window) const;
  };
  std::unique_ptr<results::frmProgress, WindowDeleter> window_;
  float startTime_ = 0;
  float timeValue_ = 0;
  // The window's Cancel flag as it was when the window was unloaded.
  bool cancelPressed_ = false;
};

namespace progresstime {
// Seconds as hh:mm:ss within one day: negative counts show as 00:00:00, a day or more wraps.
std::string HoursMinutesSeconds(float Seconds);
}  // namespace progresstime
