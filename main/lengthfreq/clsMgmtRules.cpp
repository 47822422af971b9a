/*
 * Works out one year's recommended F from the target T and the estimate E read through modStartUp.
 * DoFRules first computes the fourth rule's yearly step when either side uses that rule, then runs
 * the rule chosen for the side E lies on, through ApplyRule and Assign into newFValue_. A missing
 * years-to-go band sets noIncreaseStep_ or noDecreaseStep_, which make the fourth rule fall back
 * to E. Each failure is caught and passed to HandOff, which reports it and returns, so the
 * decision goes on.
 */
#include "main/lengthfreq/clsMgmtRules.h"

#include <cmath>

#include "errors/Pelagon_Error.h"
#include "errors/RaisedError.h"
#include "errors/TrappedError.h"
#include "main/engine/modEngineUtilities.h"
#include "main/lengthfreq/ManagementStrings.h"
#include "main/lengthfreq/modStartUp.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"

namespace ms = modStartUp;

namespace {

constexpr long kIncreaseTitle = 6511, kDecreaseTitle = 6512, kEqualStartError = 6528;

// Infinite or NaN results are raised as error 6 so that the caller's catch reports them instead of
// storing them.
double Checked(double value) {
  if (!std::isfinite(value)) throw RaisedError(6, "Overflow");
  return value;
}

// Rounds half up to seven decimals for display: 0.123456789 becomes 0.1234568.
double RoundTo7(double x) { return std::floor(x * 10000000 + 0.5) / 10000000; }

// The closer of the candidate and the limit it must not pass on its way to the target.
double NotBelow(double x, double limit) { return limit <= x ? x : limit; }
// NotBelow(0.27, 0.3) and NotAbove(0.33, 0.3) both give 0.3, so a step never overshoots the
// target.
double NotAbove(double x, double limit) { return limit >= x ? x : limit; }

// The knife edge goes straight to the target from either side, whatever its base.
bool KnifeEdgeOnSide() { return ms::CurrentFTarget() != ms::CurrentFEstimate(); }
// DoFRules reaches the knife edge only when T and E differ, so there it always yields the target.
std::optional<double> KnifeEdge(double /*B*/) {
  if (KnifeEdgeOnSide()) return ms::CurrentFTarget();
  return std::nullopt;
}

}  // namespace

void clsMgmtRules::DoFRules() {
  try {
    const double T = ms::CurrentFTarget(), E = ms::CurrentFEstimate();
    // The step is computed for E's direction whenever either side uses the fourth rule, even if
    // E's side uses another, so FIncr or FDecr and the no-step flags are set before a fourth rule
    // reads them.
    if (ms::StrategyWhenAbove() == 4 || ms::StrategyWhenBelow() == 4) {
      if (T > E) {
        FIncrease();
      } else if (T < E) {
        FDecrease();
      }
    }
    if (T < E) {
      switch (ms::StrategyWhenAbove()) {
        case 1:
          Knife_Edge_Selection_Greater();
          break;
        case 2:
          Fixed_Change_Per_Year_Greater();
          break;
        case 3:
          Increase_Rapidly_Decrease_Subsequently_Greater();
          break;
        case 4:
          Reach_FTarget_Over_Years_Greater();
          break;
        default:
          break;
      }
    } else if (T > E) {
      switch (ms::StrategyWhenBelow()) {
        case 1:
          Knife_Edge_Selection_Less();
          break;
        case 2:
          Fixed_Change_Per_Year_Less();
          break;
        case 3:
          Increase_Rapidly_Decrease_Subsequently_Less();
          break;
        case 4:
          Reach_FTarget_Over_Years_Less();
          break;
        default:
          break;
      }
    } else {
      newFValue_ = E;
    }
  } catch (...) {
    HandOff(std::nullopt);
  }
}

// The first band that holds gives the years: for an increase with T of 0.3, a first proportion of
// 0.5 and S of 0.1, 0.15 >= 0.1 picks the first years count. None means no band held.
std::optional<short> clsMgmtRules::YearsToGoBand(bool increase) const {
  const double T = ms::CurrentFTarget(), S = ms::ApproachStartF();
  if (increase) {
    if (ms::DBLSTRAT2OPTDPROPALESS() * T >= S) return ms::INTSTRAT2OPTDYRALESS();
    if (ms::DBLSTRAT2OPTDPROPBLESS() * T >= S) return ms::INTSTRAT2OPTDYRBLESS();
    if (ms::DBLSTRAT2OPTDPROPCLESS() * T < S) return ms::INTSTRAT2OPTDYRCLESS();
  } else {
    if (ms::DBLSTRAT2OPTDPROPAGREATER() * T <= S) return ms::INTSTRAT2OPTDYRAGREATER();
    if (ms::DBLSTRAT2OPTDPROPBGREATER() * T >= S) return ms::INTSTRAT2OPTDYRBGREATER();
    if (ms::DBLSTRAT2OPTDPROPCGREATER() * T < S) return ms::INTSTRAT2OPTDYRCGREATER();
  }
  return std::nullopt;
}

void clsMgmtRules::FIncrease() { YearlyStep(true, ms::CurrentFTarget() - ms::ApproachStartF()); }

void clsMgmtRules::FDecrease() {
  const double S = ms::ApproachStartF(), T = ms::CurrentFTarget();
  // An equal start and target is reported, but the step still runs after it, with D of 0 and so a
  // step of 0.
  if (S == T) {
    try {
      throw RaisedError(ObjectErrorBase + kEqualStartError, management::ResText(kEqualStartError));
    } catch (...) {
      HandOff(kDecreaseTitle);
    }
  }
  YearlyStep(false, S - T);
}

// D is shared equally over the band's years: 0.2 over 4 years gives 0.05 a year. Zero years counts
// as no band, which keeps the division from dividing by zero.
void clsMgmtRules::YearlyStep(bool increase, double D) {
  const long title = increase ? kIncreaseTitle : kDecreaseTitle;
  const std::optional<short> years = YearsToGoBand(increase);
  if (!years || *years == 0) {
    // A configuration without a band for this start is a fault of the settings, not of the
    // run: it is reported, and the run goes on.
    (increase ? noIncreaseStep_ : noDecreaseStep_) = true;
    try {
      throw RaisedError(100,
                        "YEARS TO GO... no value. This must be a bug in either code or method");
    } catch (...) {
      HandOff(title);
    }
    return;
  }
  ms::YearsToGo(*years);
  try {
    // A non-finite step is reported and FIncr or FDecr keeps its earlier value, which the display
    // below then shows.
    const double step = Checked(D / *years);
    if (increase) {
      ms::FIncr(step);
    } else {
      ms::FDecr(step);
    }
  } catch (...) {
    HandOff(title);
  }
  if (!ms::BLNDISPLAYWORKING()) return;
  const double step = increase ? ms::FIncr() : ms::FDecr();
  const std::string text =
      std::string(increase ? "FIncr = " : "FDecr = ") + platform::FormatUserNumber(RoundTo7(step)) +
      " (" + platform::FormatUserNumber(RoundTo7(D)) + " / " + std::to_string(*years) + ") ";
  platform::MsgBox(text, platform::box::OkOnly,
                   increase ? "Calculating FIncrease" : "Calculating FDecrease");
}

// With the side's BLNAVGREATER or BLNAVLESS setting on, a change this year runs the formula on the
// reference F, and no change keeps the reference F only when the estimate is on the rule's side;
// with it off, the formula runs on the estimate. A formula giving none leaves newFValue_ as it
// was.
void clsMgmtRules::ApplyRule(const char* caption, long title, bool above, bool onSide,
                             const std::function<std::optional<double>(double B)>& formula) {
  try {
    strFuncName_ = caption;
    if (above ? ms::BLNAVGREATER() : ms::BLNAVLESS()) {
      if (ms::ChangeThisYear() != 0) {
        if (const auto value = formula(ms::ReferenceF())) Assign(*value);
      } else if (onSide) {
        Assign(ms::ReferenceF());
      }
    } else if (const auto value = formula(ms::CurrentFEstimate())) {
      Assign(*value);
    }
  } catch (...) {
    HandOff(title);
  }
}

void clsMgmtRules::Assign(double value) {
  // The check throws before the store, so an overflowing value leaves newFValue_ unchanged.
  newFValue_ = Checked(value);
  if (ms::BLNDISPLAYWORKING()) EmptyValue();
}

void clsMgmtRules::Knife_Edge_Selection_Greater() {
  ApplyRule("Knife edge selection (F > FTarget)", 6515, true, KnifeEdgeOnSide(), KnifeEdge);
}

void clsMgmtRules::Knife_Edge_Selection_Less() {
  ApplyRule("Knife edge selection (F < FTarget)", 6516, false, KnifeEdgeOnSide(), KnifeEdge);
}

void clsMgmtRules::Fixed_Change_Per_Year_Greater() {
  const double T = ms::CurrentFTarget(), E = ms::CurrentFEstimate();
  const double p = ms::DBLYFIXEDPERCENTDECR();
  ms::FixedChangePercentUsed(p);
  // With B of 0.5, p of 10 and T of 0.47, B falls to 0.45 and is then raised to 0.47.
  ApplyRule("Fixed change in F per year (F > FTarget)", 6517, true, T < E,
            [&](double B) -> std::optional<double> { return NotBelow(B - (p / 100) * B, T); });
}

void clsMgmtRules::Fixed_Change_Per_Year_Less() {
  const double T = ms::CurrentFTarget(), E = ms::CurrentFEstimate();
  const double p = ms::DBLYFIXEDPERCENTINCR();
  ms::FixedChangePercentUsed(p);
  ApplyRule("Fixed change in F per year (F < FTarget)", 6518, false, T > E,
            [&](double B) -> std::optional<double> { return NotAbove(B + (p / 100) * B, T); });
}

void clsMgmtRules::Increase_Rapidly_Decrease_Subsequently_Greater() {
  const double T = ms::CurrentFTarget(), E = ms::CurrentFEstimate();
  const double r = ms::RapidChangePercent(), s = ms::SubsequentChangePercent();
  ApplyRule("Incr rapidly decrease subsequently (F > FTarget)", 6519, true, T < E,
            [&](double B) -> std::optional<double> {
              // Above 1.2 T the rapid percent applies down to 0.8 T, otherwise the subsequent
              // percent down to T: with T of 0.3, B of 0.5 and r of 30, the result is 0.35.
              if (1.2 * T < B) return NotBelow(B - (r / 100) * B, 0.8 * T);
              return NotBelow(B - (s / 100) * B, T);
            });
}

void clsMgmtRules::Increase_Rapidly_Decrease_Subsequently_Less() {
  const double T = ms::CurrentFTarget(), E = ms::CurrentFEstimate();
  const double r = ms::RapidChangePercent(), s = ms::SubsequentChangePercent();
  // With T of 0.3 and E of 0.2, 0.24 > 0.2 so the rapid percent applies up to 0.24; from there the
  // subsequent percent applies up to T.
  ApplyRule("Incr rapidly decrease subsequently (F < FTarget)", 6520, false, T > E,
            [&](double B) -> std::optional<double> {
              // The band is judged on the estimate in both forms.
              if (0.8 * T > E) return NotAbove(B + (r / 100) * B, 0.8 * T);
              return NotAbove(B + (s / 100) * B, T);
            });
}

void clsMgmtRules::Reach_FTarget_Over_Years_Greater() {
  const double T = ms::CurrentFTarget(), E = ms::CurrentFEstimate();
  // Without a yearly step the estimate is recommended, bypassing ApplyRule and so its reference
  // form.
  if (noDecreaseStep_) {
    strFuncName_ = "Reach FTarget over number of years (F > FTarget)";
    Assign(E);
    return;
  }
  ApplyRule("Reach FTarget over number of years (F > FTarget)", 6521, true, T < E,
            [&](double B) -> std::optional<double> { return NotBelow(B - ms::FDecr(), T); });
}

void clsMgmtRules::Reach_FTarget_Over_Years_Less() {
  const double T = ms::CurrentFTarget(), E = ms::CurrentFEstimate();
  if (noIncreaseStep_) {
    strFuncName_ = "Reach FTarget over number of years (F < FTarget)";
    Assign(E);
    return;
  }
  ApplyRule("Reach FTarget over number of years (F < FTarget)", 6522, false, T > E,
            [&](double B) -> std::optional<double> { return NotAbove(B + ms::FIncr(), T); });
}

// FromCurrentException needs an exception being handled, so this is called only from catch blocks;
// anything thrown while reporting is swallowed.
void clsMgmtRules::HandOff(std::optional<long> title) const noexcept {
  try {
    TrappedError error = TrappedError::FromCurrentException();
    std::optional<std::string> text;
    if (title) text = management::ResText(*title);
    Pelagon_Error().HandleError(error, std::nullopt, text, ms::BLNDISPLAYERRORS(), true);
  } catch (...) {
    // Reporting must never end the decision.
  }
}
