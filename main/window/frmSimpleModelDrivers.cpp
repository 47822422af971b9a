/*
 * Implements the window's side of the drivers' interface: enabling, repainting, focusing and
 * pumping events, handing out progress objects, showing each results collection, asking for the
 * SSB reference point inputs, and creating the drivers on first use. Each progress object wraps a
 * clsProgress and holds a reference to the window's endedFromOutside_ flag. A termination seen
 * while events are processed therefore cancels any run at its next CancelPressed check. Drivers()
 * and OwnProgress() build their objects once and then return the same ones.
 */
#include <QCoreApplication>

#include "main/drivers/clsDrivers.h"
#include "main/window/frmSSBRefPtFrontEnd.h"
#include "main/window/frmSimpleModel.h"
#include "results/FCurveResults.h"
#include "results/clsProgress.h"
#include "results/clsTransientResults.h"
#include "results/clsYPRResults.h"
#include "results/clsYieldResults.h"

namespace {

// The drivers' progress on the results library's progress window. Once the program is ended from
// outside, every run is cancelled as by the window's Cancel, so that the program can leave at once.
class WindowProgress final : public drivers::DriverProgress {
 public:
  // Keeps a reference to the flag, not a copy, so a later change to it is seen by a run already
  // under way.
  explicit WindowProgress(const bool& endedFromOutside) : endedFromOutside_(endedFromOutside) {}

  void Max(short value) override { progress_.Max(value); }
  void Value(short value) override { progress_.Value(value); }
  bool CancelPressed() override {
    // The window's events, the termination signal's among them, come first.
    if (progress_.CancelPressed()) return true;
    // Without an outside end, only the window's own Cancel stops the run.
    if (!endedFromOutside_) return false;
    // The outside end is turned into a press of the window's Cancel before the run is told to
    // stop.
    progress_.PressCancel();
    return true;
  }
  void Caption(const std::string& text) override { progress_.Caption(text); }

 private:
  // Refers to the window's flag, which must outlive every progress object made from it.
  const bool& endedFromOutside_;
  clsProgress progress_;
};

}  // namespace

void frmSimpleModel::Enabled(bool enabled) { setEnabled(enabled); }

void frmSimpleModel::Refresh() { repaint(); }

void frmSimpleModel::SetFocus() {
  activateWindow();
  setFocus();
}

void frmSimpleModel::ProcessEvents() { QCoreApplication::processEvents(); }

// Each call builds a new progress object owned by the caller, while OwnProgress keeps and reuses
// one.
std::unique_ptr<drivers::DriverProgress> frmSimpleModel::NewProgress() {
  return std::make_unique<WindowProgress>(endedFromOutside_);
}

drivers::DriverProgress& frmSimpleModel::OwnProgress() {
  // Made on the first call; every later call returns the same object.
  if (!ownProgress_) ownProgress_ = std::make_unique<WindowProgress>(endedFromOutside_);
  return *ownProgress_;
}

short frmSimpleModel::ShowResults(FCurveResults& collection) { return collection.Show(); }
short frmSimpleModel::ShowResults(clsYPRResults& collection) { return collection.Show(); }
short frmSimpleModel::ShowResults(clsYieldResults& collection) { return collection.Show(); }
short frmSimpleModel::ShowResults(clsTransientResults& collection) { return collection.Show(); }

// The leading :: selects the free function of the same name, not this member, which would call
// itself.
std::optional<SSBRefPtInputs> frmSimpleModel::AskSSBRefPtInputs() { return ::AskSSBRefPtInputs(); }

void frmSimpleModel::ShowSSBRefPt1(const std::string& strInitialF, const std::string& strConverge,
                                   const std::string& strResult, const std::string& strNumSims) {
  // Uses a temporary collection that is gone once the call returns.
  clsTransientResults().ShowSSBRefPt1(strInitialF, strConverge, strResult, strNumSims);
}

clsDrivers& frmSimpleModel::Drivers() {
  // Built on first use with a reference to this window; later calls return the same drivers.
  if (!drivers_) drivers_ = std::make_unique<clsDrivers>(*this);
  return *drivers_;
}
