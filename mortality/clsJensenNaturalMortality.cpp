/*
 * Stores Jensen's K with an entered mark and derives M = 1.45 K + 0.21 from it. Every route that
 * sets K, including a K read from file and a Mortality argument, passes through the K setter, so
 * once any K has been entered k_ lies between 0.01 and 25.
 */
#include "mortality/clsJensenNaturalMortality.h"

#include "errors/RaisedError.h"
#include "mortality/MortalitySupport.h"
#include "parameters/PairArray.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"
#include "platform/Numbers.h"

namespace {

constexpr const char* kOwner = "clsJensenNaturalMortality";
constexpr double kLowestK = 0.01;
constexpr double kHighestK = 25;

}  // namespace

clsJensenNaturalMortality::clsJensenNaturalMortality() {
  SetNothingEntered();
  name_ = "clsJensenNaturalMortality";
}

std::string clsJensenNaturalMortality::RangeMessage() {
  return mortality::Text(2253) + platform::FormatUserNumber(kLowestK) + mortality::Text(2254) +
         platform::FormatUserNumber(kHighestK);
}

bool clsJensenNaturalMortality::InRange(double k) { return k >= kLowestK && k <= kHighestK; }

void clsJensenNaturalMortality::K(double k) {
  // The check comes before any assignment, so a rejected K leaves both k_ and kEntered_ as they
  // were.
  if (!InRange(k)) throw RaisedError(ObjectErrorBase + 2253, RangeMessage(), kOwner);
  k_ = k;
  kEntered_ = true;
}

void clsJensenNaturalMortality::ReadParameters(const std::string& FileName) {
  clsRWParameters reader;
  const PairArray pairs = reader.ReadParameters(name_, 1L, FileName);
  if (!pairs.HasRows()) throw RaisedError(9, "Subscript out of range");
  const Value& value = pairs.Val(1);
  // Only the first pair is read; a saved no-value marker, or a first key other than K, leaves K as
  // it is.
  if (!modUsefulFunctions::IsNoValueSaved(value) && IsText(pairs.Key(1), "K")) {
    K(ValueToDouble(value));
  }
}

bool clsJensenNaturalMortality::WriteParameters(const std::string& FileName) const {
  PairArray pairs(2);
  pairs.Set(1, std::string("Name"), name_);
  // An unentered K is written as the no-value marker, which ReadParameters skips when reading it
  // back.
  pairs.Set(2, std::string("K"), modUsefulFunctions::ValueOrNoValueSaved(k_, kEntered_));
  clsRWParameters writer;
  return writer.WriteParameters(pairs, FileName);
}

void clsJensenNaturalMortality::Copy(clsJensenNaturalMortality& x) const {
  x.Name(name_);
  if (kEntered_) x.K(k_);
}

double clsJensenNaturalMortality::Mortality(const std::optional<Value>& k) {
  if (k) {
    const std::optional<double> number = modUsefulFunctions::NumericArgument(*k);
    if (!number) mortality::RaiseOwn(2265, kOwner);
    K(*number);
  }
  if (!kEntered_) mortality::RaiseOwn(2266, kOwner);
  // For example K = 0.5 gives 1.45 * 0.5 + 0.21 = 0.935.
  return 1.45 * k_ + 0.21;
}
