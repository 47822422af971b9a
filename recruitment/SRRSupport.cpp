/*
 * Shared helpers for the recruitment relationships. They log errors at a `Place`, create held
 * values on first access, and look up one parameter by preferring a given argument and falling
 * back on the stored value. The arithmetic wrappers turn inf, NaN and logarithms of non-positive
 * numbers into numbered errors. `Parameter` and `NegativeStock` log a refusal themselves and
 * report it through their result. `CheckPair`, `Quotient`, `Finite` and `Ln` throw instead, so
 * they belong inside `Evaluate` or `Trapped`, which log the error and let the caller go on.
 */
#include "recruitment/SRRSupport.h"

#include <cmath>

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "parameters/clsDualval.h"
#include "parameters/modUsefulFunctions.h"

namespace srr {

void Trap(const Place& place) noexcept {
  // Reports the error currently being handled, so it is only meaningful when called from inside a
  // catch block.
  errors::TrapError(place.kind, place.procedure, place.owner, "Varnik.dll");
}

void Log(const Place& place, long number, const std::string& description) noexcept {
  errors::ReportRaised({place.kind, place.procedure, place.owner, "Varnik.dll"}, number,
                       description);
}

const std::shared_ptr<clsDualval>& Held(std::shared_ptr<clsDualval>& slot) {
  // The returned reference is to the slot itself, so it stays valid exactly as long as the slot
  // does.
  if (!slot) slot = std::make_shared<clsDualval>();
  return slot;
}

double CurrentValue(clsDualval& value) { return value.Value(); }

void Reset(clsDualval& value, double lowerLimit, std::optional<double> upperLimit) {
  // Clearing the entered state comes first; the limits are then set on an empty value. When no
  // upper limit is given, the old one stays.
  value.SetNothingEntered();
  value.LowerLimit(lowerLimit);
  if (upperLimit) value.UpperLimit(*upperLimit);
  value.UseUncertain(false);
}

void SetDefault(const SRRStep& step, const std::shared_ptr<clsDualval>& value, double mean,
                bool uncertain) {
  // The mean and the exact-or-uncertain flag go to `step` as two separate calls, so the step can
  // deal with each on its own.
  step([&] { value->Mean(mean); });
  step([&] { value->UseUncertain(uncertain); });
}

std::optional<double> Parameter(const std::optional<Value>& argument, clsDualval& stored,
                                const char* name, const Place& place, bool (*accepts)(double),
                                const char* refusal) {
  // With no argument, the stored value is used only when it is complete; a half-entered value is
  // logged as "<name> missing".
  if (!argument) {
    if (stored.AllPropertiesEntered()) return stored.Value();
    Log(place, 100, std::string(name) + " missing");
    return std::nullopt;
  }
  const std::optional<double> number = modUsefulFunctions::NumericArgument(*argument);
  // A text that does not read as a number and a number `accepts` refuses take the same path. For
  // example, 0 under `Positive` logs "Steepness must be a number > 0".
  if (number && accepts(*number)) return number;
  Log(place, 100, refusal ? std::string(refusal) : std::string(name) + " must be a number > 0");
  return std::nullopt;
}

bool NegativeStock(double SSB, const Place& place) {
  // The negated test lets NaN through as "not negative"; only a real value below 0 is logged.
  if (!(SSB < 0)) return false;
  Log(place, 100, "Spawning stock biomass must be >= 0");
  return true;
}

void CheckPair(double Rarb, double SSBarb) {
  // The negated tests also refuse NaN, because NaN is not above 0.
  if (!(Rarb > 0) || !(SSBarb > 0)) {
    throw RaisedError(100, "Rarb and SSBarb must be greater than zero");
  }
}

void SetEquilibrium(double s, double Rarb, double SSBarb, double& Requil, double& SSBequil) {
  // Zero, NaN and the 0 that `Evaluate` gives after a trapped error all end in (0, 0). For
  // example, s = 500, Rarb = 200 and SSBarb = 1000 give Requil = 500 * 200 / 1000 = 100 and
  // SSBequil = 500.
  if (s > 0) {
    SSBequil = s;
    Requil = s * Rarb / SSBarb;
  } else {
    SSBequil = 0;
    Requil = 0;
  }
}

double Quotient(double n, double d) {
  if (d == 0) {
    // 0 / 0 and NaN / 0 count as overflow (6); any other x / 0, such as 5 / 0, is division by zero
    // (11).
    if (n == 0 || std::isnan(n)) throw RaisedError(6, "Overflow");
    throw RaisedError(11, "Division by zero");
  }
  // A finite quotient can still overflow, for example 1e308 / 1e-10, which `Finite` turns into
  // error 6.
  return Finite(n / d);
}

double Finite(double x) {
  if (!std::isfinite(x)) throw RaisedError(6, "Overflow");
  return x;
}

double Ln(double x) {
  // NaN fails the test too and is refused like 0 or a negative number.
  if (!(x > 0)) throw RaisedError(5, "Invalid procedure call or argument");
  return std::log(x);
}

}  // namespace srr
