/*
 * Drives the progress dialog: Value(0) starts the timer and shows the window. Later values update
 * the elapsed and estimated remaining time. Reaching the maximum or pressing Cancel unloads the
 * window. The window is created on demand by any accessor, and the Cancel state outlives the
 * window in cancelPressed_.
 */
#include "results/clsProgress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <utility>

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "platform/Clock.h"
#include "results/Kestova.h"
#include "results/frmProgress.h"

namespace {

constexpr float kSecondsPerDay = 86400;

errors::TrapSite Site(const char* kind, const char* procedure) {
  return {kind, procedure, "clsProgress", kestova::kDeliverable};
}

// Test hook called after each look at Cancel; an empty hook is skipped.
std::function<void()>& CancelLookHook() {
  static std::function<void()> hook;
  return hook;
}

float TimeOfDay() { return static_cast<float>(platform::SecondsSinceMidnight()); }

std::string TwoDigits(double part) {
  const auto whole = static_cast<long long>(part);
  // Pads values below 10 with a leading zero. The hours never exceed 23, because the time is kept
  // within one day.
  std::string text = whole < 10 ? "0" : "";
  text += std::to_string(whole);
  return text;
}

}  // namespace

namespace progresstime {

std::string HoursMinutesSeconds(float Seconds) {
  std::string text;
  errors::RunTrapped(Site("FUNCTION", "HoursMinutesSeconds"), [&] {
    double x = Seconds;
    // A negative or NaN time shows as 00:00:00. Times under a day keep their fraction and are
    // floored, so 3725.9 shows as 01:02:05, while 90000 wraps to 01:00:00.
    if (!(x >= 0)) {
      x = 0;
    } else if (x >= kSecondsPerDay) {
      // Whole seconds, halves to even, within one day.
      x = std::fmod(std::nearbyint(x), kSecondsPerDay);
    }
    const double h = std::floor(x / 3600);
    text += TwoDigits(h) + ":";
    x -= 3600 * h;
    const double m = std::floor(x / 60);
    text += TwoDigits(m) + ":";
    x -= 60 * m;
    text += TwoDigits(std::floor(x));
  });
  return text;
}

}  // namespace progresstime

void clsProgress::WindowDeleter::operator()(results::frmProgress* window) const { delete window; }

clsProgress::clsProgress() = default;
clsProgress::~clsProgress() = default;

results::frmProgress& clsProgress::Window() {
  if (!window_) {
    window_.reset(new results::frmProgress);
    // A new window starts with Cancel not pressed.
    cancelPressed_ = false;
  }
  return *window_;
}

void clsProgress::Unload() {
  if (!window_) return;
  // The window's Cancel flag is kept, so CancelPressed still answers after the window is gone.
  cancelPressed_ = window_->blnCancelPressed;
  window_.reset();
}

bool clsProgress::WindowVisible() const { return window_ && window_->isVisible(); }

void clsProgress::Max(short value) {
  if (value < 1) throw RaisedError(100, "Maximum must be greater than 0");
  Window().prgProgress->setMaximum(value);
}

short clsProgress::Max() { return static_cast<short>(Window().prgProgress->maximum()); }

short clsProgress::Value() { return static_cast<short>(Window().prgProgress->value()); }

void clsProgress::OnCancelLookForTesting(std::function<void()> hook) {
  CancelLookHook() = std::move(hook);
}

bool clsProgress::CancelPressed() {
  // Events are processed first, so a pending click on Cancel is seen by this call.
  QCoreApplication::processEvents();
  if (CancelLookHook()) CancelLookHook()();
  return window_ ? window_->blnCancelPressed : cancelPressed_;
}

void clsProgress::PressCancel() {
  if (window_) {
    window_->cmdCancel->click();
  } else {
    cancelPressed_ = true;
  }
}

void clsProgress::Caption(const std::string& text) {
  Window().setWindowTitle(QString::fromStdString(text));
  Window().repaint();
}

std::string clsProgress::Caption() { return Window().windowTitle().toStdString(); }

void clsProgress::Value(short v) {
  const errors::TrapSite site = Site("PROPERTY LET", "Value");
  short m = 0;
  // Reading the maximum creates the window if none exists.
  errors::RunTrapped(site, [&] { m = Max(); });
  if (v < 0 || v > m) {
    Unload();
    errors::RunTrapped(site, [&] {
      throw RaisedError(100, "Value must be greater than 0 and smaller than " + std::to_string(m));
    });
    return;
  }
  if (v == 0) {
    errors::RunTrapped(site, [&] {
      startTime_ = TimeOfDay();
      results::frmProgress& window = Window();
      // Each run starts without the Cancel of an earlier one.
      window.blnCancelPressed = false;
      window.lblTimeElapsed->setText(
          QString::fromStdString("Time elapsed: " + progresstime::HoursMinutesSeconds(0)));
      window.prgProgress->setMinimum(0);
      window.show();
      window.repaint();
    });
  }
  // The maximum or a pressed Cancel closes the window and skips the time and bar updates.
  if (v == m || (window_ && window_->blnCancelPressed)) {
    Unload();
    return;
  }
  if (v >= 1) {
    errors::RunTrapped(site, [&] {
      const float now = TimeOfDay();
      // Elapsed time wraps past midnight; a start at 86390 with now at 10 gives 10 + 86400 - 86390
      // = 20 seconds.
      timeValue_ = now < startTime_ ? now + kSecondsPerDay - startTime_ : now - startTime_;
      Window().lblTimeElapsed->setText(
          QString::fromStdString("Time elapsed: " + progresstime::HoursMinutesSeconds(timeValue_)));
      // The remaining time scales the elapsed time by the work left; for example, 30 seconds at 25
      // of 100 gives 30 * (100 / 25 - 1) = 90 seconds.
      timeValue_ = static_cast<float>(timeValue_ * (static_cast<double>(m) / v - 1));
      // Work that remains never reads as no time left: under a second shows as one.
      const float leftSeconds = std::max(timeValue_, 1.0F);
      const QString left = QString::fromStdString("Estimated time left: " +
                                                  progresstime::HoursMinutesSeconds(leftSeconds));
      // The label is set only when its text changes.
      if (Window().lblTimeLeft->text() != left) Window().lblTimeLeft->setText(left);
    });
  }
  errors::RunTrapped(site, [&] {
    Window().prgProgress->setValue(v);
    Window().repaint();
    // Processing events lets the repaint show and lets a Cancel click arrive between values.
    QCoreApplication::processEvents();
  });
}
