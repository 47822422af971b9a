/*
 * Computes Pauly's natural mortality from a temperature and the von Bertalanffy Linfinity and K,
 * each held in a Dualval created on first use. Linfinity and K are never reset here, and those
 * given through a setter are marked handed over and not drawn here. Evaluate runs the temperature,
 * each growth parameter and the formula as separate trapped steps: a failed step clears the
 * computed flag, but later steps go on with the values they hold, so Mortality can still return a
 * number while ComputedMortality returns nothing.
 */
#include "mortality/clsPaulyNaturalMortality.h"

#include <cmath>

#include "errors/RaisedError.h"
#include "mortality/MortalitySupport.h"
#include "parameters/ValueLimits.h"
#include "parameters/clsDualval.h"
#include "parameters/modUsefulFunctions.h"

namespace {

constexpr const char* kOwner = "clsPaulyNaturalMortality";
constexpr valuelimits::Limits kTemperatureLimits{-5, 50};

// Creates the value the first time it is asked for, so the getters never return an empty pointer.
const std::shared_ptr<clsDualval>& Held(std::shared_ptr<clsDualval>& slot) {
  if (!slot) slot = std::make_shared<clsDualval>();
  return slot;
}

// The growth parameters must be positive; their own limits do not apply to an argument.
double GrowthParameter(const std::optional<Value>& argument, clsDualval& value,
                       const std::string& name) {
  if (!argument) {
    if (!value.AllPropertiesEntered()) throw RaisedError(100, name + " missing");
    return value.Value();
  }
  const std::optional<double> number = modUsefulFunctions::NumericArgument(*argument);
  // !(x > 0) also rejects a NaN, which a test x <= 0 would let through.
  if (!number || !(*number > 0)) throw RaisedError(33, name + " must be a number > 0");
  return *number;
}

double Ln(double x) {
  if (!(x > 0)) throw RaisedError(5, "Invalid procedure call or argument");
  return std::log(x);
}

}  // namespace

clsPaulyNaturalMortality::clsPaulyNaturalMortality() {
  mortality::Trapped("SUB", "Class_Initialize", kOwner, [&] {
    // Resets only the temperature and sets its limits; Linfinity and K start as fresh Dualvals
    // created by their getters below.
    SetNothingEntered();
    name_ = "clsPaulyNaturalMortality";
    Temperature()->Name("Temperature");
    Temperature()->UseUncertain(false);
    Linfinity()->Name("Linfinity (from von Bertalanffy)");
    Linfinity()->UseUncertain(false);
    K()->Name("K (from von Bertalanffy)");
    K()->UseUncertain(false);
  });
}

const std::shared_ptr<clsDualval>& clsPaulyNaturalMortality::Linfinity() {
  return Held(linfinity_);
}
void clsPaulyNaturalMortality::Linfinity(std::shared_ptr<clsDualval> value) {
  linfinity_ = std::move(value);
  // Passing an empty pointer clears the mark, and the getter then creates a fresh value owned
  // here.
  linfinityHandedOver_ = linfinity_ != nullptr;
}

const std::shared_ptr<clsDualval>& clsPaulyNaturalMortality::K() { return Held(k_); }
void clsPaulyNaturalMortality::K(std::shared_ptr<clsDualval> value) {
  k_ = std::move(value);
  kHandedOver_ = k_ != nullptr;
}

const std::shared_ptr<clsDualval>& clsPaulyNaturalMortality::Temperature() {
  return Held(temperature_);
}
void clsPaulyNaturalMortality::Temperature(std::shared_ptr<clsDualval> value) {
  temperature_ = std::move(value);
}

void clsPaulyNaturalMortality::ReadParameters(const std::string& FileName) {
  // Not trapped: a failure stops the later reads and reaches the caller.
  Temperature()->ReadParameters(FileName);
  // A block without limits must not let the dialog accept a temperature outside the equation's.
  valuelimits::RestoreMissingLimits(*Temperature(), kTemperatureLimits);
  Linfinity()->ReadParameters(FileName);
  K()->ReadParameters(FileName);
}

bool clsPaulyNaturalMortality::WriteParameters(const std::string& FileName) {
  const bool temperature = Temperature()->WriteParameters(FileName);
  const bool linfinity = Linfinity()->WriteParameters(FileName);
  const bool k = K()->WriteParameters(FileName);
  return temperature && linfinity && k;
}

void clsPaulyNaturalMortality::Copy(clsPaulyNaturalMortality& x) {
  mortality::Trapped("SUB", "Copy", kOwner, [&] {
    x.Name(name_);
    // CopyFrom writes into x's own objects, so a Linfinity or K that x shares with growth changes
    // there too.
    x.Temperature()->CopyFrom(*Temperature());
    x.Linfinity()->CopyFrom(*Linfinity());
    x.K()->CopyFrom(*K());
  });
}

void clsPaulyNaturalMortality::Copy(clsGenericNaturalMortality& x) {
  auto* pauly = dynamic_cast<clsPaulyNaturalMortality*>(&x);
  if (pauly == nullptr) throw RaisedError(13, "Type mismatch");
  Copy(*pauly);
}

bool clsPaulyNaturalMortality::AllPropertiesEntered() {
  bool entered = false;
  mortality::Trapped("FUNCTION", "AllPropertiesEntered", kOwner, [&] {
    const bool temperature = Temperature()->AllPropertiesEntered();
    const bool linfinity = Linfinity()->AllPropertiesEntered();
    const bool k = K()->AllPropertiesEntered();
    entered = temperature && linfinity && k;
  });
  return entered;
}

void clsPaulyNaturalMortality::SetNothingEntered() {
  mortality::Trapped("SUB", "SetNothingEntered", kOwner, [&] {
    Temperature()->SetNothingEntered();
    valuelimits::SetLimits(*Temperature(), kTemperatureLimits);
  });
}

void clsPaulyNaturalMortality::GenerateNewValues() {
  mortality::Trapped("SUB", "GenerateNewValues", kOwner, [&] {
    Temperature()->GenerateNewValue();
    if (!linfinityHandedOver_) Linfinity()->GenerateNewValue();
    if (!kHandedOver_) K()->GenerateNewValue();
  });
}

clsPaulyNaturalMortality::Result clsPaulyNaturalMortality::Evaluate(
    const std::optional<Value>& temperature, const std::optional<Value>& linfinity,
    const std::optional<Value>& k) {
  Result result;
  const auto step = [&](auto&& body) {
    if (!mortality::Trapped("FUNCTION", "Mortality", kOwner, body)) result.computed = false;
  };
  double t = 0, l = 0, kValue = 0;
  step([&] {
    if (!temperature) {
      if (!Temperature()->AllPropertiesEntered()) throw RaisedError(100, "Temperature missing");
      t = Temperature()->Value();
      return;
    }
    const std::optional<double> number = modUsefulFunctions::NumericArgument(*temperature);
    // Not a number: the step fails with t still 0, so the formula runs on an effective temperature
    // of 52/3.
    if (!number) throw RaisedError(100, "");
    // t takes the argument before the limit check, so an out-of-range temperature is logged yet
    // still used.
    t = *number;
    std::string message;
    if (!Temperature()->IsValid(t, &message, "Temperature")) throw RaisedError(100, message);
  });
  // Below 4 degrees the effective temperature rises again as the water gets colder.
  const double effective = t >= 4 ? t : (1.0 / 3.0) * (52 - 10 * t);
  step([&] { l = GrowthParameter(linfinity, *Linfinity(), "Linfinity"); });
  step([&] { kValue = GrowthParameter(k, *K(), "K"); });
  // effective is never below 4 (t = 1 gives (52 - 10) / 3 = 14, and t = 4 gives 4 from either
  // branch), so its Ln fails only for a NaN temperature; a growth step that failed leaves l or
  // kValue at 0, which Ln turns into error 5.
  step([&] {
    const double s = ((-0.279 * Ln(l) + (-0.0066)) + 0.6543 * Ln(kValue)) + 0.4634 * Ln(effective);
    const double m = std::exp(s);
    // Catches overflow of exp and any NaN carried in from the inputs.
    if (!std::isfinite(m)) throw RaisedError(6, "Overflow");
    result.m = m;
  });
  return result;
}

double clsPaulyNaturalMortality::Mortality(const std::optional<Value>& temperature,
                                           const std::optional<Value>& linfinity,
                                           const std::optional<Value>& k) {
  // Returns m even when a step failed, so a failure shows as 0 or as a rate computed from an
  // unchecked input.
  return Evaluate(temperature, linfinity, k).m;
}

double clsPaulyNaturalMortality::Mortality() {
  return Evaluate(std::nullopt, std::nullopt, std::nullopt).m;
}

std::optional<double> clsPaulyNaturalMortality::ComputedMortality() {
  const Result result = Evaluate(std::nullopt, std::nullopt, std::nullopt);
  // Any failed step, even a logged range check on a value that was then used, makes the whole
  // result empty.
  if (!result.computed) return std::nullopt;
  return result.m;
}
