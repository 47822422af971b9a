/*
 * Implements the older Ricker curve on plain numbers. Setters validate a value and mark it
 * entered, and the file routines move the three numbers through a parameter block keyed by name.
 * Recruitment works from the stored numbers or from arguments for that call, checked against the
 * same ranges. Every refusal is thrown to the caller.
 */
#include "recruitment/clsRicker.h"

#include <cmath>

#include "errors/RaisedError.h"
#include "parameters/PairArray.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"
#include "platform/Numbers.h"
#include "recruitment/SRRSupport.h"

namespace muf = modUsefulFunctions;

namespace {

// 0 itself is refused and 1 accepted, since the peak lies at BMaxR × SSB0; BMaxR = 1 puts it at
// SSB0.
bool BMaxRAccepted(double b) { return b > 0 && b <= 1; }
constexpr const char* kBMaxRRefusal = "BMaxR must be a number with 0 < BMaxR <= 1";

// A given argument that `accepts` takes, else the stored number when entered.
double Parameter(const std::optional<Value>& argument, double stored, bool entered,
                 const char* name, bool (*accepts)(double), const std::string& refusal) {
  // With no argument, the stored number is used only when entered, else "<name> missing" is
  // raised. A given argument must convert to a number that `accepts` takes, else the refusal text
  // is raised.
  if (!argument) {
    if (!entered) throw RaisedError(100, std::string(name) + " missing");
    return stored;
  }
  const std::optional<double> number = muf::NumericArgument(*argument);
  if (!number || !accepts(*number)) throw RaisedError(100, refusal);
  return *number;
}

}  // namespace

void clsRicker::BMaxR(double value) {
  if (!BMaxRAccepted(value)) throw RaisedError(100, kBMaxRRefusal);
  bMaxR_ = value;
  bMaxREntered_ = true;
}

void clsRicker::R0(double value) {
  if (!(value > 0)) {
    throw RaisedError(ObjectErrorBase + 2202, "'R0' must be a real number greater than 0");
  }
  r0_ = value;
  r0Entered_ = true;
}

void clsRicker::SSB0(double value) {
  if (!(value > 0)) {
    throw RaisedError(ObjectErrorBase + 2203, "'SSB0' must be a real number greater than 0");
  }
  ssb0_ = value;
  ssb0Entered_ = true;
}

void clsRicker::ReadParameters(const std::string& FileName) {
  // Each pair is matched by key, so the order in the file does not matter and an unknown key is
  // ignored. A no-value marker leaves the number and its flag as they were. A refused number
  // throws out of the loop, leaving the later pairs unread.
  const PairArray pairs = clsRWParameters().ReadParameters(name_, 3L, FileName);
  for (int i = 1; i <= 3; ++i) {
    const Value& value = pairs.Val(i);
    if (muf::IsNoValueSaved(value)) continue;
    if (IsText(pairs.Key(i), "BMaxR")) {
      BMaxR(ValueToDouble(value));
    } else if (IsText(pairs.Key(i), "R0")) {
      R0(ValueToDouble(value));
    } else if (IsText(pairs.Key(i), "SSB0")) {
      SSB0(ValueToDouble(value));
    }
  }
}

void clsRicker::WriteParameters(const std::string& FileName) {
  PairArray pairs(4);
  pairs.Set(1, std::string("Name"), name_);
  // An unentered number is written as the no-value marker, which ReadParameters skips, so it stays
  // unentered after a write and read.
  pairs.Set(2, std::string("BMaxR"), muf::ValueOrNoValueSaved(bMaxR_, bMaxREntered_));
  pairs.Set(3, std::string("R0"), muf::ValueOrNoValueSaved(r0_, r0Entered_));
  pairs.Set(4, std::string("SSB0"), muf::ValueOrNoValueSaved(ssb0_, ssb0Entered_));
  clsRWParameters().WriteParameters(pairs, FileName);
}

void clsRicker::Copy(clsRicker& x) const {
  x.Name(name_);
  // Only entered numbers are passed, through x's setters; for any other, x keeps its own value and
  // flag.
  if (bMaxREntered_) x.BMaxR(bMaxR_);
  if (r0Entered_) x.R0(r0_);
  if (ssb0Entered_) x.SSB0(ssb0_);
}

double clsRicker::Recruitment(double SSB, const std::optional<Value>& r0,
                              const std::optional<Value>& ssb0,
                              const std::optional<Value>& bMaxR) const {
  const double r = Parameter(r0, r0_, r0Entered_, "R0", srr::Positive, "R0 must be a number > 0");
  const double s =
      Parameter(ssb0, ssb0_, ssb0Entered_, "SSB0", srr::Positive, "SSB0 must be a number > 0");
  const double b = Parameter(bMaxR, bMaxR_, bMaxREntered_, "BMaxR", BMaxRAccepted, kBMaxRRefusal);
  // The limit uses this call's SSB0. Example: R0 1000, SSB0 500, BMaxR 0.5 and SSB 250 give 1000 ×
  // 0.5 × exp(0.5 × 2) ≈ 1359.
  if (!(SSB >= 0 && SSB <= s)) {
    throw RaisedError(100, "SSB must be >= 0 and <= " + platform::FormatUserNumber(s, 15));
  }
  return srr::Finite(r * SSB / s * std::exp((1 - SSB / s) * (1 / b)));
}

void clsRicker::Equilibrium(double Rarb, double SSBarb, double& Requil, double& SSBequil) const {
  if (!AllPropertiesEntered()) throw RaisedError(100, "Properties have not been entered");
  if (!(Rarb > 0) || !(SSBarb > 0)) throw RaisedError(100, "Rarb and SSBarb must be > 0");
  // With R0 1000, SSB0 500 and SSBarb / Rarb = 0.5, the logarithm is 0 and y = 1, so SSBequil =
  // 500 and Requil = 1000, the unfished point.
  const double y = srr::Ln(r0_ / ssb0_ * SSBarb / Rarb) * bMaxR_ + 1;
  if (y > 0) {
    SSBequil = y * ssb0_;
    Requil = Rarb / SSBarb * SSBequil;
  } else {
    SSBequil = 0;
    Requil = 0;
  }
}

short clsRicker::TakeFromDialog(double r0, double bMaxR) {
  // R0 is stored before BMaxR, so a refused BMaxR leaves the new R0 stored.
  if (r0 == r0_ && bMaxR == bMaxR_) return 3;
  R0(r0);
  BMaxR(bMaxR);
  return 2;
}
