/*
 * Holds one constant F with an entered flag and implements the strategy interface over them. It
 * offers the range-checked setter and a one-pair block after the name. Copying goes into another
 * constant strategy, or into a dispatcher through its constant-F view. FishingMortality can set F
 * before returning it.
 */
#include "fishing/clsConstantFishing.h"

#include "errors/RaisedError.h"
#include "fishing/ConstantFishingView.h"
#include "fishing/FishingStrings.h"
#include "fishing/clsFishing.h"
#include "parameters/PairArray.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"

clsConstantFishing::clsConstantFishing() {
  SetNothingEntered();
  name_ = "clsConstantFishing";
}

void clsConstantFishing::F(double value) {
  // Written as a negated test so that NaN is refused along with values outside 0 to 100.
  if (!(value >= 0 && value <= 100)) {
    throw RaisedError(ObjectErrorBase + 2301, fishing::FRangeMessage());
  }
  f_ = value;
  fEntered_ = true;
}

void clsConstantFishing::ReadParameters(const std::string& FileName) {
  const PairArray pairs = clsRWParameters().ReadParameters(name_, 1L, FileName);
  if (pairs.LastRow() < 1) return;
  const Value& value = pairs.Val(1);
  // Conversion errors are not trapped here and reach the caller.
  if (!modUsefulFunctions::IsNoValueSaved(value) && IsText(pairs.Key(1), "F")) {
    F(ValueToDouble(value));
  }
}

bool clsConstantFishing::WriteParameters(const std::string& FileName) {
  PairArray pairs(2);
  pairs.Set(1, std::string("Name"), name_);
  pairs.Set(2, std::string("F"), modUsefulFunctions::ValueOrNoValueSaved(f_, fEntered_));
  return clsRWParameters().WriteParameters(pairs, FileName);
}

template <class Target>
void clsConstantFishing::CopyInto(Target& x) const {
  // Works for any target with Name and F setters, here a clsConstantFishing or a
  // ConstantFishingView; an unentered F leaves x's F as it was.
  x.Name(name_);
  if (fEntered_) x.F(f_);
}

void clsConstantFishing::Copy(clsConstantFishing& x) { CopyInto(x); }

void clsConstantFishing::Copy(clsGenericFishing& x) {
  auto* constant = dynamic_cast<clsConstantFishing*>(&x);
  if (constant == nullptr) throw RaisedError(13, "Type mismatch");
  CopyInto(*constant);
}

void clsConstantFishing::Copy(clsFishing& x) {
  ConstantFishingView view = x.AsConstant();
  CopyInto(view);
}

double clsConstantFishing::FishingMortality(const std::optional<Value>& F) {
  if (F) {
    const std::optional<double> number = modUsefulFunctions::NumericArgument(*F);
    // A non-numeric argument raises own error 2303; a numeric one outside 0 to 100 is refused by
    // the setter, and F stays unchanged.
    if (!number) fishing::RaiseOwn(2303);
    this->F(*number);
  }
  if (!fEntered_) throw RaisedError(2304, fishing::ResText(2304));
  return f_;
}
