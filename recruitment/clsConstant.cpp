/*
 * The older constant recruitment: one R0 with an entered flag, validated by its setter and read
 * and written as a named block. Errors are thrown as `ObjectErrorBase` plus a code.
 */
#include "recruitment/clsConstant.h"

#include "errors/RaisedError.h"
#include "parameters/PairArray.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"
#include "recruitment/SRRSupport.h"

namespace muf = modUsefulFunctions;

void clsConstant::R0(double value) {
  // Unlike `clsBevHoltd`, this setter allows an R0 of 0.
  if (!(value >= 0)) throw RaisedError(ObjectErrorBase + 2204, "'R0' must be a real number >= 0");
  r0_ = value;
  r0Entered_ = true;
}

void clsConstant::ReadParameters(const std::string& FileName) {
  const PairArray pairs = clsRWParameters().ReadParameters(name_, 1L, FileName);
  const Value& value = pairs.Val(1);
  // An entry under any key other than "R0" is ignored, as is a saved "no value".
  if (!muf::IsNoValueSaved(value) && IsText(pairs.Key(1), "R0")) R0(ValueToDouble(value));
}

void clsConstant::WriteParameters(const std::string& FileName) {
  PairArray pairs(2);
  pairs.Set(1, std::string("Name"), name_);
  pairs.Set(2, std::string("R0"), muf::ValueOrNoValueSaved(r0_, r0Entered_));
  clsRWParameters().WriteParameters(pairs, FileName);
}

void clsConstant::Copy(clsConstant& x) const {
  x.Name(name_);
  if (r0Entered_) x.R0(r0_);
}

double clsConstant::Recruitment(const std::optional<Value>& r0) {
  if (r0) {
    const std::optional<double> number = muf::NumericArgument(*r0);
    // A non-number is error 2205, while a number below 0 is refused by the setter as 2204.
    if (!number) throw RaisedError(ObjectErrorBase + 2205, "'R0' must be a number");
    R0(*number);
  }
  if (!r0Entered_) {
    throw RaisedError(ObjectErrorBase + 2210, "'R0' value has not yet been entered");
  }
  return r0_;
}

void clsConstant::Equilibrium(double Rarb, double SSBarb, double& Requil, double& SSBequil) const {
  // Only an exact 0 short-cuts; the computation uses `r0_` even when it was never entered. For
  // example, R0 = 50, SSBarb = 1000 and Rarb = 100 give SSBequil = 500 and Requil = 50.
  if (SSBarb == 0 || Rarb == 0) {
    SSBequil = 0;
    Requil = 0;
    return;
  }
  SSBequil = srr::Finite(SSBarb * r0_ / Rarb);
  Requil = r0_;
}

short clsConstant::TakeFromDialog(double r0) {
  // The comparison is exact, and an equal value leaves the entered flag untouched.
  if (r0 == r0_) return 3;
  R0(r0);
  return 2;
}
