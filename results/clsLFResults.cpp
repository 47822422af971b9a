/*
 * Collects the entered length-frequency settings into the window's data and opens the window.
 * Defaults fill in any unentered age range or step, and each step is logged rather than raised.
 */
#include "results/clsLFResults.h"

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "parameters/modUsefulFunctions.h"
#include "results/Kestova.h"
#include "results/ResultWindows.h"
#include "results/clsSimulationParameters.h"

namespace {

// The age step when the age range is empty, where a fortieth of it would be 0.
constexpr double kEmptyRangeAgeStep = 1;

}  // namespace

std::shared_ptr<clsSimulationParameters> clsLFResults::Parameters() {
  // The parameter record is created on the first request and shared with the window afterwards.
  if (!parameters_) parameters_ = std::make_shared<clsSimulationParameters>();
  return parameters_;
}

void clsLFResults::SetNothingEntered() {
  f_.SetNothingEntered();
  for (bool* flag : {&lfFileName_.entered, &sampleSize_.entered, &lfMin_.entered, &lfStep_.entered,
                     &lfMax_.entered, &ageFMin_.entered, &ageFStep_.entered, &ageFMax_.entered}) {
    *flag = false;
  }
}

short clsLFResults::Show() {
  const errors::TrapSite site{"SUB", "Show", "clsLFResults", kestova::kDeliverable};
  // Without the year count and the sample size the window is never opened. The error is logged
  // through the trap and 0 is returned.
  if (!f_.NumYearsEntered() || !sampleSize_.entered) {
    errors::RunTrapped(site,
                       [] { throw RaisedError(100, "Number of years or samples not entered."); });
    return 0;
  }
  resultwindows::LFWindowData data;
  data.SampleSize = sampleSize_.IfEntered();
  data.NumYears = f_.NumYears();
  data.F = f_.All();
  data.LFMin = lfMin_.IfEntered();
  data.LFStep = lfStep_.IfEntered();
  data.LFMax = lfMax_.IfEntered();
  data.AgeFMin = ageFMin_.entered ? ageFMin_.value : 0;
  errors::RunTrapped(site, [&] {
    // An unentered maximum age falls back to the parameter record's MaxAge(1), or 0 when it has
    // none.
    data.AgeFMax = ageFMax_.entered ? ageFMax_.value : Parameters()->MaxAge(1).value_or(0);
  });
  errors::RunTrapped(site, [&] {
    if (ageFStep_.entered) {
      data.AgeFStep = ageFStep_.value;
    } else if (const double range = data.AgeFMax - data.AgeFMin; range != 0) {
      data.AgeFStep = modUsefulFunctions::RoundSigDigits(range / 40, 2);
    } else {
      data.AgeFStep = kEmptyRangeAgeStep;
    }
  });
  data.LFFileName = lfFileName_.IfEntered();
  errors::RunTrapped(site, [&] { data.Parameters = Parameters(); });
  bool ok = false;
  // If opening the window raises, ok stays false and Show returns 0.
  errors::RunTrapped(site,
                     [&] { ok = resultwindows::Open(resultwindows::Windows().LFResults, data); });
  return ok ? 1 : 0;
}
