/*
 * Holds the Von Bertalanffy parameters Linfinity, K and T0 as lazily created values and converts
 * between age and length with them. Length and Age first call Fix, which takes each parameter from
 * an argument or from the stored value and checks it. Length then applies Linfinity * (1 - exp(-K
 * * (age - T0))), and Age inverts that formula. T0 is flagged with T0(true) both when the getter
 * creates it and when a non-empty object is set.
 */
#include "growth/clsVonBertalanffy.h"

#include <cmath>

#include "errors/RaisedError.h"
#include "growth/GrowthForms.h"
#include "parameters/ValueLimits.h"
#include "parameters/clsDualval.h"
#include "parameters/modUsefulFunctions.h"
#include "platform/Numbers.h"

namespace {

// Default limits; only T0's reach below zero.
constexpr valuelimits::Limits kLinfinityLimits{0.1, 10000};
constexpr valuelimits::Limits kKLimits{0.0001, 100};
constexpr valuelimits::Limits kT0Limits{-100, 100};

const std::shared_ptr<clsDualval>& Held(std::shared_ptr<clsDualval>& slot) {
  if (!slot) slot = std::make_shared<clsDualval>();
  return slot;
}

// T0's spread is entered as a standard deviation, so the value draws with it as one.
void MarkAsT0(clsDualval& value) { value.T0(true); }

// positive selects the stricter test: Linfinity and K must exceed zero (error 33, NaN refused
// too), while T0 need only be a number (error 34). With no argument the stored value must be fully
// entered (error 100).
double FixParameter(const std::optional<Value>& argument, clsDualval& value, bool positive,
                    const char* name) {
  if (!argument) {
    if (!value.AllPropertiesEntered()) throw RaisedError(100, std::string(name) + " missing");
    return value.Value();
  }
  const std::optional<double> number = modUsefulFunctions::NumericArgument(*argument);
  if (positive) {
    if (!number || !(*number > 0)) {
      throw RaisedError(33, std::string(name) + " must be a number > 0");
    }
  } else if (!number) {
    throw RaisedError(34, std::string(name) + " must be a number");
  }
  return *number;
}

}  // namespace

// The reset runs before naming and creates all three values through their getters, so T0 is
// already flagged.
clsVonBertalanffy::clsVonBertalanffy() {
  SetNothingEntered();
  name_ = "clsVonBertalanffy";
  Linfinity()->Name("Linfinity");
  Linfinity()->UseUncertain(false);
  K()->Name("K");
  K()->UseUncertain(false);
  T0()->Name("T0");
  T0()->UseUncertain(false);
}

const std::shared_ptr<clsDualval>& clsVonBertalanffy::Linfinity() { return Held(linfinity_); }
void clsVonBertalanffy::Linfinity(std::shared_ptr<clsDualval> value) {
  linfinity_ = std::move(value);
}

const std::shared_ptr<clsDualval>& clsVonBertalanffy::K() { return Held(k_); }
void clsVonBertalanffy::K(std::shared_ptr<clsDualval> value) { k_ = std::move(value); }

const std::shared_ptr<clsDualval>& clsVonBertalanffy::T0() {
  if (!t0_) {
    t0_ = std::make_shared<clsDualval>();
    MarkAsT0(*t0_);
  }
  return t0_;
}
// The flag is set on the caller's own object, so every holder of that object sees it.
void clsVonBertalanffy::T0(std::shared_ptr<clsDualval> value) {
  t0_ = std::move(value);
  if (t0_) MarkAsT0(*t0_);
}

void clsVonBertalanffy::ReadParameters(const std::string& FileName) {
  Linfinity()->ReadParameters(FileName);
  valuelimits::RestoreMissingLimits(*Linfinity(), kLinfinityLimits);
  // Linfinity and K also go through KeepAboveZero with this method's, class's and deliverable's
  // names; T0 does not, as its limits reach below zero.
  valuelimits::KeepAboveZero(*Linfinity(), kLinfinityLimits, "ReadParameters", "clsVonBertalanffy",
                             growth::kDeliverable);
  K()->ReadParameters(FileName);
  valuelimits::RestoreMissingLimits(*K(), kKLimits);
  valuelimits::KeepAboveZero(*K(), kKLimits, "ReadParameters", "clsVonBertalanffy",
                             growth::kDeliverable);
  T0()->ReadParameters(FileName);
  valuelimits::RestoreMissingLimits(*T0(), kT0Limits);
}

bool clsVonBertalanffy::WriteParameters(const std::string& FileName) {
  // All three writes happen before the results are combined.
  const bool linfinity = Linfinity()->WriteParameters(FileName);
  const bool k = K()->WriteParameters(FileName);
  const bool t0 = T0()->WriteParameters(FileName);
  return linfinity && k && t0;
}

void clsVonBertalanffy::Copy(clsVonBertalanffy& x) {
  x.Name(name_);
  x.Linfinity()->CopyFrom(*Linfinity());
  x.K()->CopyFrom(*K());
  x.T0()->CopyFrom(*T0());
}

bool clsVonBertalanffy::AllPropertiesEntered() {
  // Each value is asked, even after one reports incomplete.
  const bool linfinity = Linfinity()->AllPropertiesEntered();
  const bool k = K()->AllPropertiesEntered();
  const bool t0 = T0()->AllPropertiesEntered();
  return linfinity && k && t0;
}

void clsVonBertalanffy::SetNothingEntered() {
  Linfinity()->SetNothingEntered();
  K()->SetNothingEntered();
  T0()->SetNothingEntered();
  valuelimits::SetLimits(*Linfinity(), kLinfinityLimits);
  valuelimits::SetLimits(*K(), kKLimits);
  valuelimits::SetLimits(*T0(), kT0Limits);
}

void clsVonBertalanffy::GenerateNewValues() {
  Linfinity()->GenerateNewValue();
  K()->GenerateNewValue();
  T0()->GenerateNewValue();
}

clsVonBertalanffy::Parameters clsVonBertalanffy::Fix(const std::optional<Value>& linfinity,
                                                     const std::optional<Value>& k,
                                                     const std::optional<Value>& t0) {
  // Parameters are fixed in the order Linfinity, K, T0, so the first missing or bad one is the
  // error reported.
  Parameters p{};
  p.linfinity = FixParameter(linfinity, *Linfinity(), true, "Linfinity");
  p.k = FixParameter(k, *K(), true, "K");
  p.t0 = FixParameter(t0, *T0(), false, "T0");
  return p;
}

double clsVonBertalanffy::Length(double Age, const std::optional<Value>& linfinity,
                                 const std::optional<Value>& k, const std::optional<Value>& t0) {
  const Parameters p = Fix(linfinity, k, t0);
  if (Age < 0) throw RaisedError(37, "Age must be >= 0 years.");
  // An age at or before T0 gives length 0 instead of a negative one.
  if (Age <= p.t0) return 0;
  // Example: Linfinity 100, K 0.2, T0 -0.5 and age 2 give 100 * (1 - e^-0.5), about 39.3.
  return p.linfinity * (1 - std::exp(-p.k * (Age - p.t0)));
}

double clsVonBertalanffy::Age(double Length, const std::optional<Value>& linfinity,
                              const std::optional<Value>& k, const std::optional<Value>& t0) {
  const Parameters p = Fix(linfinity, k, t0);
  // A length of Linfinity or more has no finite age: the logarithm's argument would be infinite or
  // negative.
  if (Length < 0 || Length >= p.linfinity) {
    throw RaisedError(
        37, "Valid lengths are: 0 <= Length < " + platform::FormatUserNumber(p.linfinity, 15));
  }
  // Example: Linfinity 100, K 0.2, T0 -0.5 and length 5 give ln(100/95)/0.2 - 0.5, about -0.24,
  // which the clamp raises to 0.
  const double a = std::log(p.linfinity / (p.linfinity - Length)) / p.k + p.t0;
  return a < 0 ? 0 : a;
}
