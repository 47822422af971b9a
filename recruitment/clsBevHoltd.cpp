/*
 * The older Beverton-Holt relationship with density dependence d, R0 and SSB0 kept as plain
 * numbers, each with an entered flag. The setters validate and set the flag; reading, copying and
 * `Recruitment` all store through them, so the ranges hold everywhere. Parameters are read and
 * written as a named block of key/value pairs. Every refusal is thrown as `ObjectErrorBase` plus a
 * code.
 */
#include "recruitment/clsBevHoltd.h"

#include "errors/RaisedError.h"
#include "parameters/PairArray.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"
#include "recruitment/SRRSupport.h"

namespace muf = modUsefulFunctions;

namespace {

double NumberOr(const Value& argument, long error, const char* description) {
  const std::optional<double> number = muf::NumericArgument(argument);
  // A text that does not read as a number gets its own code, distinct from the setter's range
  // error.
  if (!number) throw RaisedError(ObjectErrorBase + error, description);
  return *number;
}

}  // namespace

void clsBevHoltd::d(double value) {
  // The negated range test also refuses NaN.
  if (!(value >= 0 && value < 1)) {
    throw RaisedError(ObjectErrorBase + 2201, "'d' must be a real number such that 0 <= d < 1");
  }
  d_ = value;
  dEntered_ = true;
}

void clsBevHoltd::SSB0(double value) {
  if (!(value > 0)) {
    throw RaisedError(ObjectErrorBase + 2203, "'SSB0' must be a real number greater than 0");
  }
  ssb0_ = value;
  ssb0Entered_ = true;
}

void clsBevHoltd::R0(double value) {
  if (!(value > 0)) {
    throw RaisedError(ObjectErrorBase + 2202, "'R0' must be a real number greater than 0");
  }
  r0_ = value;
  r0Entered_ = true;
}

void clsBevHoltd::ReadParameters(const std::string& FileName) {
  // Reads exactly three pairs from the block named after `name_`.
  const PairArray pairs = clsRWParameters().ReadParameters(name_, 3L, FileName);
  for (int i = 1; i <= 3; ++i) {
    const Value& value = pairs.Val(i);
    // A skipped entry leaves that value and its entered flag as they were.
    if (muf::IsNoValueSaved(value)) continue;
    // Any other key, an empty one included, is taken as SSB0.
    if (IsText(pairs.Key(i), "d")) {
      d(ValueToDouble(value));
    } else if (IsText(pairs.Key(i), "R0")) {
      R0(ValueToDouble(value));
    } else {
      SSB0(ValueToDouble(value));
    }
  }
}

void clsBevHoltd::WriteParameters(const std::string& FileName) {
  PairArray pairs(4);
  pairs.Set(1, std::string("Name"), name_);
  pairs.Set(2, std::string("d"), muf::ValueOrNoValueSaved(d_, dEntered_));
  pairs.Set(3, std::string("R0"), muf::ValueOrNoValueSaved(r0_, r0Entered_));
  pairs.Set(4, std::string("SSB0"), muf::ValueOrNoValueSaved(ssb0_, ssb0Entered_));
  clsRWParameters().WriteParameters(pairs, FileName);
}

void clsBevHoltd::Copy(clsBevHoltd& x) const {
  x.Name(name_);
  // Only entered values are copied, and they pass through the target's setters again; the target
  // keeps its own values for the rest.
  if (dEntered_) x.d(d_);
  if (r0Entered_) x.R0(r0_);
  if (ssb0Entered_) x.SSB0(ssb0_);
}

double clsBevHoltd::Recruitment(double SSB, const std::optional<Value>& r0,
                                const std::optional<Value>& ssb0, const std::optional<Value>& d) {
  // Arguments are stored permanently and one after another, so when a later one is refused, the
  // earlier ones stay stored.
  if (r0) R0(NumberOr(*r0, 2205, "'R0' must be a number"));
  if (ssb0) SSB0(NumberOr(*ssb0, 2206, "'SSB0' must be a number"));
  if (d) this->d(NumberOr(*d, 2207, "'d' must be a number"));
  if (SSB < 0) throw RaisedError(ObjectErrorBase + 2209, "Spawning stock biomass must be >= 0");
  if (!AllPropertiesEntered()) {
    throw RaisedError(ObjectErrorBase + 2208, "Parameter values have not all been entered");
  }
  // p = ((1 + d) / (1 - d))^2. For example, d = 0.5 gives p = 9, and with R0 = 100 and SSB0 =
  // 1000, SSB = 1000 gives 900000 / 9000 = 100. At d = 0, p = 1 and R = R0 SSB / SSB0.
  const double ratio = (1 + d_) / (1 - d_);
  const double p = ratio * ratio;
  return srr::Quotient(p * r0_ * SSB, (p - 1) * SSB + ssb0_);
}

void clsBevHoltd::Equilibrium(double Rarb, double SSBarb, double& Requil, double& SSBequil) const {
  double x = 0;
  // The division by 4d is skipped at d = 0, which yields (0, 0).
  if (d_ > 0) {
    x = srr::Quotient((1 + d_) * (1 + d_) * r0_ * SSBarb - (1 - d_) * (1 - d_) * Rarb * ssb0_,
                      d_ * 4);
  }
  if (x > 0) {
    SSBequil = srr::Quotient(x, Rarb);
    Requil = srr::Quotient(x, SSBarb);
  } else {
    SSBequil = 0;
    Requil = 0;
  }
}

short clsBevHoltd::TakeFromDialog(double d, double r0) {
  // The comparison is exact, so any change in the last digit counts as altered.
  if (d == d_ && r0 == r0_) return 3;
  // d is stored before R0, so if R0 is refused, the new d stays stored.
  this->d(d);
  R0(r0);
  return 2;
}
