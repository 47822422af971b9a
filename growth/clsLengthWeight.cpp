/*
 * Holds the length-weight coefficients Alpha and Beta as lazily created values and computes weight
 * from length with them. Weight can take either coefficient as an argument in place of the stored
 * value, each checked by FixCoefficient. Linfinity is held only to be passed on: Copy shares the
 * object with the target instead of copying its contents.
 */
#include "growth/clsLengthWeight.h"

#include <cmath>

#include "errors/RaisedError.h"
#include "parameters/ValueLimits.h"
#include "parameters/clsDualval.h"
#include "parameters/modUsefulFunctions.h"

namespace {

// Default limits: Alpha from 1E-08 to 10, Beta from 1 to 10.
constexpr valuelimits::Limits kAlphaLimits{1E-08, 10};
constexpr valuelimits::Limits kBetaLimits{1, 10};
constexpr const char* kAlphaName = "Alpha (Length-weight)";
constexpr const char* kBetaName = "Beta (Length-weight)";

const std::shared_ptr<clsDualval>& Held(std::shared_ptr<clsDualval>& slot) {
  if (!slot) slot = std::make_shared<clsDualval>();
  return slot;
}

// With no argument the stored value is used and must be fully entered (error 100). A given
// argument must read as a number above zero (error 33); the test !(x > 0) also refuses NaN.
double FixCoefficient(const std::optional<Value>& argument, clsDualval& value, const char* name) {
  if (!argument) {
    if (!value.AllPropertiesEntered()) throw RaisedError(100, std::string(name) + " missing");
    return value.Value();
  }
  const std::optional<double> number = modUsefulFunctions::NumericArgument(*argument);
  if (!number || !(*number > 0)) {
    throw RaisedError(33, std::string(name) + " must be a number > 0");
  }
  return *number;
}

}  // namespace

// The reset creates both values through their getters before they are named.
clsLengthWeight::clsLengthWeight() {
  SetNothingEntered();
  name_ = "clsLengthWeight";
  Alpha()->Name(kAlphaName);
  Alpha()->UseUncertain(false);
  Beta()->Name(kBetaName);
  Beta()->UseUncertain(false);
}

const std::shared_ptr<clsDualval>& clsLengthWeight::Alpha() { return Held(alpha_); }
const std::shared_ptr<clsDualval>& clsLengthWeight::Beta() { return Held(beta_); }
const std::shared_ptr<clsDualval>& clsLengthWeight::HeldLinfinity() { return Held(linfinity_); }

void clsLengthWeight::ReadParameters(const std::string& FileName) {
  // Limits missing after each read are filled from the defaults.
  Alpha()->ReadParameters(FileName);
  valuelimits::RestoreMissingLimits(*Alpha(), kAlphaLimits);
  Beta()->ReadParameters(FileName);
  valuelimits::RestoreMissingLimits(*Beta(), kBetaLimits);
}

bool clsLengthWeight::WriteParameters(const std::string& FileName) {
  // Both writes happen even when the first fails.
  const bool alpha = Alpha()->WriteParameters(FileName);
  const bool beta = Beta()->WriteParameters(FileName);
  return alpha && beta;
}

void clsLengthWeight::Copy(clsLengthWeight& x) {
  x.Name(name_);
  x.Alpha()->CopyFrom(*Alpha());
  x.Beta()->CopyFrom(*Beta());
  // HeldLinfinity makes an object if none was set, so x always receives a live Linfinity, shared
  // with this one.
  x.Linfinity(HeldLinfinity());
}

bool clsLengthWeight::AllPropertiesEntered() {
  return Alpha()->AllPropertiesEntered() && Beta()->AllPropertiesEntered();
}

void clsLengthWeight::SetNothingEntered() {
  Alpha()->SetNothingEntered();
  Beta()->SetNothingEntered();
  valuelimits::SetLimits(*Alpha(), kAlphaLimits);
  valuelimits::SetLimits(*Beta(), kBetaLimits);
}

void clsLengthWeight::GenerateNewValues() {
  Alpha()->GenerateNewValue();
  Beta()->GenerateNewValue();
}

double clsLengthWeight::Weight(double Length, const std::optional<Value>& alpha,
                               const std::optional<Value>& beta) {
  // Coefficients are resolved before the length is checked, so a missing or bad coefficient is
  // reported first. Example: length 20, Alpha 0.01 and Beta 3 give 0.01 * 20^3 = 80.
  const double a = FixCoefficient(alpha, *Alpha(), "Alpha");
  const double b = FixCoefficient(beta, *Beta(), "Beta");
  // A length of 0 passes this check.
  if (Length < 0) throw RaisedError(26, "Length must be a positive number");
  const double weight = std::pow(Length, b) * a;
  // pow gives infinity when the result exceeds the double range, which becomes error 6.
  if (std::isinf(weight)) throw RaisedError(6, "Overflow");
  return weight;
}
