#include "results/frmFCurveResults.h"

#include "parameters/DialogSupport.h"
#include "results/ResultWindows.h"

frmFCurveResults::frmFCurveResults(const fcurve::FCurveWindow& table, QWidget* parent)
    : IntervalWindow(table, parent) {
  Lay(table.Q(), "Fishing mortality");
}

frmFCurveResults::~frmFCurveResults() = default;

namespace resultwindows {

namespace {

bool ShowFCurve(const fcurve::FCurveWindow& table, const FCurveWindowData& data) {
  frmFCurveResults form(table, dialogs::DialogOwner());
  form.NumSimulations(data.NumSimulations);
  form.StartF(data.StartF);
  form.StepF(data.StepF);
  form.NumFLevels(data.NumFLevels);
  if (data.Parameters) form.Parameters(data.Parameters);
  // A file that was never opened leaves its display disabled.
  if (data.FileNum != 0) form.FileNum(data.FileNum);
  if (data.ZeroFileNum != 0) form.ZeroFileNum(data.ZeroFileNum);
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
