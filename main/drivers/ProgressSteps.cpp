/*
 * Drives the main window's progress bar and mirrors what it sets in max_ and value_. Increment
 * therefore works from remembered values alone. open_ records whether the window is showing, and
 * cancelSeen_ records a Cancel seen since it opened.
 */
#include "main/drivers/ProgressSteps.h"

#include <limits>

#include "errors/RaisedError.h"
#include "main/drivers/DriverServices.h"

namespace drivers {

namespace {

constexpr short kLargest = std::numeric_limits<short>::max();

// Raised as error 6 "Overflow" when a step would pass the largest short.
[[noreturn]] void Overflow() { throw RaisedError(6, "Overflow"); }

}  // namespace

void ProgressSteps::Caption(const std::string& text) { progress_.Caption(text); }

void ProgressSteps::Max(short value) {
  progress_.Max(value);
  // Remembered so that Increment and Close work without asking the window.
  max_ = value;
}

void ProgressSteps::Value(short value) {
  progress_.Value(value);
  value_ = value;
  if (value == 0) {
    // Opening the window forgets an earlier run's Cancel.
    open_ = true;
    cancelSeen_ = false;
  } else if (value == max_ || cancelSeen_) {
    open_ = false;
  }
}

void ProgressSteps::Increment() {
  // With max 10 and value 9, the maximum becomes 11 before the value becomes 10, so stepping never
  // fills the bar; only Close does.
  if (value_ == max_ - 1) {
    if (max_ == kLargest) Overflow();
    Max(static_cast<short>(max_ + 1));
  }
  // Checked after the maximum may have grown, so value_ + 1 never wraps.
  if (value_ == kLargest) Overflow();
  Value(static_cast<short>(value_ + 1));
}

bool ProgressSteps::CancelPressed() {
  const bool pressed = progress_.CancelPressed();
  // Remembered so that the next Value call closes the window.
  if (pressed) cancelSeen_ = true;
  return pressed;
}

void ProgressSteps::Close() {
  // Setting the value to the maximum closes the window; a window already closed is left alone.
  if (open_) Value(max_);
}

}  // namespace drivers
