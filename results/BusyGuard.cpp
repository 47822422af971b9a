/*
 * Sets the busy flag and disables only those given controls that were enabled, holding them
 * through QPointer. The destructor re-enables those still alive and clears the flag.
 */
#include "results/BusyGuard.h"

BusyGuard::BusyGuard(bool& busy, const std::vector<QWidget*>& controls) : busy_(busy) {
  busy_ = true;
  for (QWidget* control : controls) {
    if (control != nullptr && control->isEnabled()) {
      control->setEnabled(false);
      disabled_.emplace_back(control);
    }
  }
}

BusyGuard::~BusyGuard() {
  for (const QPointer<QWidget>& control : disabled_) {
    if (control) control->setEnabled(true);
  }
  busy_ = false;
}
