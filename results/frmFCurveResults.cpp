/*
 * Builds the window shared by the yield and yield-per-recruit curves against F. It fills the
 * window from the data a collection's Show hands over and runs it modally. The two free show
 * functions differ only in the table of window settings they pass.
 */
#include "results/frmFCurveResults.h"

#include "parameters/DialogSupport.h"
#include "results/ResultWindows.h"

frmFCurveResults::frmFCurveResults(const fcurve::FCurveWindow& table, QWidget* parent)
    : IntervalWindow(table, parent) {
  Lay(table.Q(), "Fishing mortality");
}

frmFCurveResults::~frmFCurveResults() = default;

void frmFCurveResults::Fill(const resultwindows::FCurveWindowData& given) {
  NumSimulations(given.NumSimulations);
  StartF(given.StartF);
  StepF(given.StepF);
  NumFLevels(given.NumFLevels);
  // A null parameters record is never passed on, so the window keeps none.
  if (given.Parameters) Parameters(given.Parameters);
  // A file that was never opened leaves its display disabled.
  if (given.FileNum != 0) FileNum(given.FileNum);
  if (given.ZeroFileNum != 0) ZeroFileNum(given.ZeroFileNum);
}

namespace resultwindows {

namespace {

bool ShowFCurve(const fcurve::FCurveWindow& table, const FCurveWindowData& data) {
  frmFCurveResults form(table, dialogs::DialogOwner());
  form.Fill(data);
  return form.ShowModal();
}

}  // namespace

bool ShowYieldvFResults(const FCurveWindowData& data) {
  return ShowFCurve(fcurve::YieldvFWindow(), data);
}

bool ShowYPRvFResults(const FCurveWindowData& data) {
  return ShowFCurve(fcurve::YPRvFWindow(), data);
}

}  // namespace resultwindows
