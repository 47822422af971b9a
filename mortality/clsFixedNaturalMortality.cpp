/*
 * Keeps a fixed natural-mortality rate in one Dualval, FixedM, and forwards reading, writing,
 * copying, entry checks and drawing to it. Most members run their work through mortality::Trapped,
 * so a failure inside them does not reach the caller; Copy into a generic method and
 * GenerateNewValues are not wrapped. ComputedMortality is the checked path, and Mortality turns
 * its empty result into 0.
 */
#include "mortality/clsFixedNaturalMortality.h"

#include "errors/RaisedError.h"
#include "mortality/MortalitySupport.h"
#include "parameters/ValueLimits.h"
#include "parameters/clsDualval.h"

namespace {

constexpr const char* kOwner = "clsFixedNaturalMortality";
// Applied on every reset and put back after reading a block that lacks limits, so FixedM is always
// bounded by these two values.
constexpr valuelimits::Limits kFixedMLimits{0.0001, 100};

}  // namespace

clsFixedNaturalMortality::clsFixedNaturalMortality() {
  // The FixedM getter creates the Dualval inside this call, and its limits are set before its name
  // and exact-only use.
  SetNothingEntered();
  name_ = "clsFixedNaturalMortality";
  FixedM()->Name("Natural mortality rate");
  FixedM()->UseUncertain(false);
}

const std::shared_ptr<clsDualval>& clsFixedNaturalMortality::FixedM() {
  if (!fixedM_) fixedM_ = std::make_shared<clsDualval>();
  return fixedM_;
}

void clsFixedNaturalMortality::FixedM(std::shared_ptr<clsDualval> value) {
  fixedM_ = std::move(value);
}

void clsFixedNaturalMortality::ReadParameters(const std::string& FileName) {
  mortality::Trapped("SUB", "ReadParameters", kOwner, [&] {
    FixedM()->ReadParameters(FileName);
    // A block without limits must not let the dialog accept a rate the model cannot use.
    valuelimits::RestoreMissingLimits(*FixedM(), kFixedMLimits);
  });
}

bool clsFixedNaturalMortality::WriteParameters(const std::string& FileName) {
  bool written = false;
  mortality::Trapped("SUB", "WriteParameters", kOwner,
                     [&] { written = FixedM()->WriteParameters(FileName); });
  return written;
}

void clsFixedNaturalMortality::Copy(clsFixedNaturalMortality& x) {
  mortality::Trapped("SUB", "Copy", kOwner, [&] {
    x.Name(name_);
    x.FixedM()->CopyFrom(*FixedM());
  });
}

void clsFixedNaturalMortality::Copy(clsGenericNaturalMortality& x) {
  auto* fixed = dynamic_cast<clsFixedNaturalMortality*>(&x);
  // Not trapped: the mismatch reaches the caller.
  if (fixed == nullptr) throw RaisedError(13, "Type mismatch");
  Copy(*fixed);
}

bool clsFixedNaturalMortality::AllPropertiesEntered() {
  bool entered = false;
  mortality::Trapped("FUNCTION", "AllPropertiesEntered", kOwner,
                     [&] { entered = FixedM()->AllPropertiesEntered(); });
  return entered;
}

void clsFixedNaturalMortality::SetNothingEntered() {
  mortality::Trapped("sub", "SetNothingEntered", kOwner, [&] {
    FixedM()->SetNothingEntered();
    valuelimits::SetLimits(*FixedM(), kFixedMLimits);
  });
}

void clsFixedNaturalMortality::GenerateNewValues() { FixedM()->GenerateNewValue(); }

std::optional<double> clsFixedNaturalMortality::ComputedMortality() {
  std::optional<double> m;
  mortality::Trapped("FUNCTION", "Mortality", kOwner, [&] {
    // A failure here leaves m empty, so Mortality reports 0 and ComputedMortality nothing.
    if (!AllPropertiesEntered()) {
      throw RaisedError(100, "Some properties are missing, unable to return mortality");
    }
    m = FixedM()->Value();
  });
  return m;
}

double clsFixedNaturalMortality::Mortality() { return ComputedMortality().value_or(0); }
