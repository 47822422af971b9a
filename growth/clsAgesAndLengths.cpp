/*
 * Holds the maturity and first-capture settings as four lazily created values and two choice
 * codes. Each code says whether that setting is entered as an age or a length. Lengths become ages
 * through a growth component, which must be linked with VonBert before alEnterLength can be
 * chosen; SetChoice enforces this for both choices. Reading, writing, copying, resetting and
 * drawing all walk the four values in the same order. AgeAt picks the age value, converts the
 * length, or returns a negative failure code.
 */
#include "growth/clsAgesAndLengths.h"

#include "errors/RaisedError.h"
#include "growth/clsVonBertalanffy.h"
#include "parameters/PairArray.h"
#include "parameters/Value.h"
#include "parameters/ValueLimits.h"
#include "parameters/clsDualval.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"

namespace {

// Default limits: lengths from 0 to 100000, ages from 0 to 100, used both when resetting and after
// a read.
constexpr valuelimits::Limits kLengthLimits{0, 100000};
constexpr valuelimits::Limits kAgeLimits{0, 100};

// Creates the value on first use, so every getter hands back a live object even before anything is
// set.
const std::shared_ptr<clsDualval>& Held(std::shared_ptr<clsDualval>& slot) {
  if (!slot) slot = std::make_shared<clsDualval>();
  return slot;
}

void Init(clsDualval& value, const char* name) {
  value.Name(name);
  value.UseUncertain(false);
}

}  // namespace

// The reset creates all four values through the getters and sets both choices to age, which needs
// no growth link.
clsAgesAndLengths::clsAgesAndLengths() {
  SetNothingEntered();
  name_ = "clsAgesAndLengths";
  Init(*Lm(), "Length at maturity");
  Init(*Tm(), "Age at maturity");
  Init(*Lc(), "Length at first capture");
  Init(*Tc(), "Age at first capture");
}

const std::shared_ptr<clsDualval>& clsAgesAndLengths::Lm() { return Held(lm_); }
const std::shared_ptr<clsDualval>& clsAgesAndLengths::Tm() { return Held(tm_); }
const std::shared_ptr<clsDualval>& clsAgesAndLengths::Lc() { return Held(lc_); }
const std::shared_ptr<clsDualval>& clsAgesAndLengths::Tc() { return Held(tc_); }

// An empty pointer still sets the link, so later length lookups go to Growth, which then makes a
// fresh component.
void clsAgesAndLengths::VonBert(std::shared_ptr<clsVonBertalanffy> vonBert) {
  vonBert_ = std::move(vonBert);
  vonBertLinked_ = true;
}

// A component made here has nothing entered, so AgeAt then returns -3.
clsVonBertalanffy& clsAgesAndLengths::Growth() {
  if (!vonBert_) vonBert_ = std::make_shared<clsVonBertalanffy>();
  return *vonBert_;
}

void clsAgesAndLengths::SetChoice(long& slot, long choice) {
  // Only the length choice needs the link; the slot is written after the check, so a refused
  // choice leaves the old one.
  if (choice == alEnterLength && !vonBertLinked_) {
    throw RaisedError(100, "Object does not point to Von Bert object");
  }
  slot = choice;
}

void clsAgesAndLengths::MaturityAgeOrLength(long choice) {
  SetChoice(maturityAgeOrLength_, choice);
}

void clsAgesAndLengths::CaptureAgeOrLength(long choice) { SetChoice(captureAgeOrLength_, choice); }

void clsAgesAndLengths::ReadParameters(const std::string& FileName) {
  clsRWParameters reader;
  // Asks for the block named name_ with two pairs.
  const PairArray pairs = reader.ReadParameters(name_, 2L, FileName);
  // No table at all (no file could be chosen): the first pair cannot be read.
  if (!pairs.HasRows()) throw RaisedError(13, "Type mismatch");
  // Pairs are matched by key, not place, so either order reads; a key matching neither is ignored,
  // and an unsaved value leaves that choice as it was.
  for (int i = 1; i <= 2; ++i) {
    const ::Value& value = pairs.Val(i);
    if (modUsefulFunctions::IsNoValueSaved(value)) continue;
    if (IsText(pairs.Key(i), "MaturityAgeOrLength")) {
      // The choice goes through the setter, so a saved length choice throws error 100 when no
      // growth component is linked yet.
      MaturityAgeOrLength(ValueToLong(value));
    } else if (IsText(pairs.Key(i), "CaptureAgeOrLength")) {
      CaptureAgeOrLength(ValueToLong(value));
    }
  }
  // Each value reads its own block, then gets the default limits back wherever the file gave none.
  Lm()->ReadParameters(FileName);
  valuelimits::RestoreMissingLimits(*Lm(), kLengthLimits);
  Tm()->ReadParameters(FileName);
  valuelimits::RestoreMissingLimits(*Tm(), kAgeLimits);
  Lc()->ReadParameters(FileName);
  valuelimits::RestoreMissingLimits(*Lc(), kLengthLimits);
  Tc()->ReadParameters(FileName);
  valuelimits::RestoreMissingLimits(*Tc(), kAgeLimits);
}

bool clsAgesAndLengths::WriteParameters(const std::string& FileName) {
  PairArray pairs(3);
  pairs.Set(1, std::string("Name"), name_);
  pairs.Set(2, std::string("MaturityAgeOrLength"), maturityAgeOrLength_);
  pairs.Set(3, std::string("CaptureAgeOrLength"), captureAgeOrLength_);
  clsRWParameters writer;
  bool written = writer.WriteParameters(pairs, FileName);
  // Each write runs before && looks at the earlier result, so one failed block does not stop the
  // rest from being written.
  written = Lm()->WriteParameters(FileName) && written;
  written = Tm()->WriteParameters(FileName) && written;
  written = Lc()->WriteParameters(FileName) && written;
  written = Tc()->WriteParameters(FileName) && written;
  return written;
}

void clsAgesAndLengths::Copy(clsAgesAndLengths& x) {
  x.Name(name_);
  // The link is shared before the choices are copied, because x would refuse a length choice
  // without it.
  if (vonBertLinked_) x.VonBert(vonBert_);
  x.Lm()->CopyFrom(*Lm());
  x.Tm()->CopyFrom(*Tm());
  x.Lc()->CopyFrom(*Lc());
  x.Tc()->CopyFrom(*Tc());
  x.CaptureAgeOrLength(captureAgeOrLength_);
  x.MaturityAgeOrLength(maturityAgeOrLength_);
}

bool clsAgesAndLengths::AllPropertiesEntered() {
  // A choice code other than the three named counts as complete.
  const auto entered = [](long choice, clsDualval& age, clsDualval& length) {
    switch (choice) {
      case alNothingChosen:
        return false;
      case alEnterAge:
        return age.AllPropertiesEntered();
      case alEnterLength:
        return length.AllPropertiesEntered();
      default:
        return true;
    }
  };
  // If maturity is incomplete, capture is not examined.
  return entered(maturityAgeOrLength_, *Tm(), *Lm()) && entered(captureAgeOrLength_, *Tc(), *Lc());
}

void clsAgesAndLengths::SetNothingEntered() {
  Lm()->SetNothingEntered();
  Tm()->SetNothingEntered();
  Lc()->SetNothingEntered();
  Tc()->SetNothingEntered();
  // Both choices go back to age, which never needs the growth link.
  MaturityAgeOrLength(alEnterAge);
  CaptureAgeOrLength(alEnterAge);
  valuelimits::SetLimits(*Lm(), kLengthLimits);
  valuelimits::SetLimits(*Tm(), kAgeLimits);
  valuelimits::SetLimits(*Lc(), kLengthLimits);
  valuelimits::SetLimits(*Tc(), kAgeLimits);
}

void clsAgesAndLengths::GenerateNewValues() {
  // Only the value in force draws; the other keeps its number, and an unknown code draws nothing.
  const auto draw = [](long choice, clsDualval& age, clsDualval& length, const char* name) {
    if (choice == alNothingChosen) {
      throw RaisedError(100, std::string(name) + " has not been entered");
    }
    if (choice == alEnterAge) age.GenerateNewValue();
    if (choice == alEnterLength) length.GenerateNewValue();
  };
  draw(maturityAgeOrLength_, *Tm(), *Lm(), "MaturityAgeOrLength");
  draw(captureAgeOrLength_, *Tc(), *Lc(), "CaptureAgeOrLength");
}

double clsAgesAndLengths::AgeAt(long choice, clsDualval& age, clsDualval& length) {
  switch (choice) {
    case alNothingChosen:
      return -1;
    case alEnterAge:
      return age.Value();
    case alEnterLength: {
      // Failure codes are tried in the order -4, -3, -2, so the first missing prerequisite is the
      // one reported.
      if (!vonBertLinked_) return -4;
      clsVonBertalanffy& growth = Growth();
      if (!growth.AllPropertiesEntered()) return -3;
      const double lengthNow = length.Value();
      // A length at or above Linfinity has no age and Age would throw, so -2 is returned instead.
      if (growth.Linfinity()->Value() <= lengthNow) return -2;
      // Example: Linfinity 100, K 0.2, T0 0 and length 50 give ln(100/50)/0.2, about 3.47 years.
      return growth.Age(length.Value());
    }
    // Any other stored code gives 0.
    default:
      return 0;
  }
}

double clsAgesAndLengths::AgeAtMaturity() { return AgeAt(maturityAgeOrLength_, *Tm(), *Lm()); }

double clsAgesAndLengths::AgeAtCapture() { return AgeAt(captureAgeOrLength_, *Tc(), *Lc()); }
