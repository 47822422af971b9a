#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "main/drivers/SSBRefPtFrontEnd.h"

class clsSimpleModel;
class FCurveResults;
class clsTransientResults;
class clsYieldResults;
class clsYPRResults;

class clsLFResults;

namespace drivers {

// A progress window with a Cancel button, as the drivers use it.
class DriverProgress {
 public:
  virtual ~DriverProgress() = default;
  // Below 1 is refused (error 100).
  virtual void Max(short value) = 0;
  // 0 opens the window and starts the clock; Max closes it.
  virtual void Value(short value) = 0;
  // Processes pending window events first.
  virtual bool CancelPressed() = 0;
  virtual void Caption(const std::string& text) = 0;
};

// What a calculation driver needs of the main window, free of any window type, so that a test can
// run a driver on a recording stand-in.
class DriverServices {
 public:
  virtual ~DriverServices() = default;

  // The main window's one model object.
  virtual clsSimpleModel& Model() = 0;
  // A status line, painted at once.
  virtual void CurrentStatus(const std::string& Text) = 0;
  // A settings dialog's outcome as a status line; code 2 marks the parameters unsaved.
  virtual void ResultOfShowingForm(const std::string& Description, std::int32_t ResultCode) = 0;
  // Marks the parameters unsaved when the cross-check's remedies altered them.
  virtual void TakeRemedyChanges() = 0;
  // Locks (false) or unlocks (true) the main window.
  virtual void Enabled(bool enabled) = 0;
  virtual void Refresh() = 0;
  virtual void SetFocus() = 0;
  // Lets the window handle pending events (painting, the progress window's Cancel).
  virtual void ProcessEvents() = 0;
  // A progress window of one run, released when the run ends.
  virtual std::unique_ptr<DriverProgress> NewProgress() = 0;
  // The main window's own progress, one for its whole life: a search made of several runs shows
  // one window with one Cancel.
  virtual DriverProgress& OwnProgress() = 0;
  // Opens the result window of a versus-F collection modally; 1 when closed with OK.
  virtual short ShowResults(FCurveResults& collection) = 0;
  // The reference-point and projection windows, the same way.
  virtual short ShowResults(clsYPRResults& collection) = 0;
  virtual short ShowResults(clsYieldResults& collection) = 0;
  virtual short ShowResults(clsTransientResults& collection) = 0;

  // The transient SSB search's input dialog, shown modally: the three entries after OK, nothing
  // after Cancel.
  virtual std::optional<SSBRefPtInputs> AskSSBRefPtInputs() = 0;
  // The modal box that answers the transient SSB search (only strResult is shown).
  virtual void ShowSSBRefPt1(const std::string& strInitialF, const std::string& strConverge,
                             const std::string& strResult, const std::string& strNumSims) = 0;

  // A length-frequency run's filled collection as the run releases it; no window shows it.
  virtual void ReleaseResults(clsLFResults& collection) { (void)collection; }
};

}  // namespace drivers
