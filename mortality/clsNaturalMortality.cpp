/*
 * Holds a fixed-rate method and a Pauly method side by side, a selected type with an entered mark,
 * and current_, which shares whichever method the type selects. Setting a different type rebuilds
 * current_; Show, AllPropertiesEntered, GenerateNewValues and the rate members go through
 * current_, while reading, writing, copying and resetting reach both methods. Most steps run in
 * separate trapped blocks, so one failing step does not stop the later ones.
 */
#include "mortality/clsNaturalMortality.h"

#include "errors/RaisedError.h"
#include "mortality/MortalitySupport.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/PairArray.h"
#include "parameters/Value.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"

namespace {

constexpr const char* kOwner = "clsNaturalMortality";

template <typename Step>
bool Trapped(const char* kind, const char* procedure, Step&& step) {
  return mortality::Trapped(kind, procedure, kOwner, std::forward<Step>(step));
}

}  // namespace

clsNaturalMortality::clsNaturalMortality() {
  typeEntered_ = false;
  name_ = "clsNaturalMortality";
  // type_ already equals mrtMTNone, so no method is created; the call only marks the type as
  // entered, leaving no method selected.
  MortalityType(mrtMTNone);
}

clsNaturalMortality::~clsNaturalMortality() = default;

void clsNaturalMortality::MortalityType(NaturalMortalityTypes type) {
  Trapped("PROPERTY LET", "NaturalMortalityType", [&] {
    // The range check comes first, so a rejected type leaves type_, the entered mark and current_
    // unchanged.
    if (type < mrtMTNone || type > mrtMTPauly) mortality::RaiseOwn(2262, kOwner);
    if (type != type_) {
      type_ = type;
      // The type counts as entered even when the method could not be made current.
      Trapped("PROPERTY LET", "NaturalMortalityType", [&] { CreateMortalityClass(); });
    }
    typeEntered_ = true;
  });
}

NaturalMortalityTypes clsNaturalMortality::MortalityType() {
  return typeEntered_ ? type_ : mrtMTNone;
}

void clsNaturalMortality::CreateMortalityClass() {
  current_.reset();
  // current_ shares the held method object, so values entered through the method getters are what
  // the selected method computes with; a method setter called later replaces the held object but
  // not current_ until the type changes.
  if (type_ == mrtMTFixed) current_ = FixedNaturalMortality();
  if (type_ == mrtMTPauly) current_ = PaulyNaturalMortality();
}

const std::shared_ptr<clsFixedNaturalMortality>& clsNaturalMortality::FixedNaturalMortality() {
  if (!fixed_) fixed_ = std::make_shared<clsFixedNaturalMortality>();
  return fixed_;
}

void clsNaturalMortality::FixedNaturalMortality(std::shared_ptr<clsFixedNaturalMortality> method) {
  fixed_ = std::move(method);
}

const std::shared_ptr<clsPaulyNaturalMortality>& clsNaturalMortality::PaulyNaturalMortality() {
  if (!pauly_) pauly_ = std::make_shared<clsPaulyNaturalMortality>();
  return pauly_;
}

void clsNaturalMortality::PaulyNaturalMortality(std::shared_ptr<clsPaulyNaturalMortality> method) {
  pauly_ = std::move(method);
}

void clsNaturalMortality::ReadParameters(const std::string& FileName) {
  PairArray pairs;
  // Each stage is trapped on its own, so a missing or unreadable block still lets both methods
  // read theirs.
  Trapped("SUB", "ReadParameters", [&] {
    clsRWParameters reader;
    pairs = reader.ReadParameters(name_, 1L, FileName);
  });
  Trapped("SUB", "ReadParameters", [&] {
    const Value& value = pairs.Val(1);
    // A no-value marker selects no method; a first key other than MortalityType leaves the type as
    // it is.
    if (modUsefulFunctions::IsNoValueSaved(value)) {
      MortalityType(mrtMTNone);
    } else if (IsText(pairs.Key(1), "MortalityType")) {
      MortalityType(static_cast<NaturalMortalityTypes>(ValueToLong(value)));
    }
  });
  Trapped("SUB", "ReadParameters", [&] { FixedNaturalMortality()->ReadParameters(FileName); });
  Trapped("SUB", "ReadParameters", [&] { PaulyNaturalMortality()->ReadParameters(FileName); });
}

bool clsNaturalMortality::WriteParameters(const std::string& FileName) {
  bool block = false, fixed = false, pauly = false;
  Trapped("SUB", "WriteParameters", [&] {
    PairArray pairs(2);
    pairs.Set(1, std::string("Name"), name_);
    pairs.Set(2, std::string("MortalityType"), static_cast<long>(MortalityType()));
    clsRWParameters writer;
    block = writer.WriteParameters(pairs, FileName);
  });
  Trapped("SUB", "WriteParameters",
          [&] { fixed = FixedNaturalMortality()->WriteParameters(FileName); });
  Trapped("SUB", "WriteParameters",
          [&] { pauly = PaulyNaturalMortality()->WriteParameters(FileName); });
  // All three blocks are attempted; the result is true only when each was written.
  return block && fixed && pauly;
}

void clsNaturalMortality::Copy(clsNaturalMortality& x) {
  // Going through x's setter makes x build its own current method for the copied type.
  if (typeEntered_) Trapped("SUB", "Copy", [&] { x.MortalityType(MortalityType()); });
  Trapped("SUB", "Copy", [&] { FixedNaturalMortality()->Copy(*x.FixedNaturalMortality()); });
  Trapped("SUB", "Copy", [&] { PaulyNaturalMortality()->Copy(*x.PaulyNaturalMortality()); });
}

short clsNaturalMortality::Show() {
  if (!MethodSelected()) return ShowChooserForm();
  short result = 0;
  Trapped("FUNCTION", "Show", [&] { result = current_->Show(); });
  return result;
}

bool clsNaturalMortality::AllPropertiesEntered() {
  bool entered = false;
  Trapped("FUNCTION", "AllPropertiesEntered",
          [&] { entered = MethodSelected() && current_->AllPropertiesEntered(); });
  return entered;
}

void clsNaturalMortality::SetNothingEntered() {
  // The stored type stays, but MethodSelected is false until a type is set again.
  typeEntered_ = false;
  Trapped("SUB", "SetNothingEntered", [&] { FixedNaturalMortality()->SetNothingEntered(); });
  Trapped("SUB", "SetNothingEntered", [&] { PaulyNaturalMortality()->SetNothingEntered(); });
}

void clsNaturalMortality::GenerateNewValues() {
  Trapped("SUB", "GenerateNewValues", [&] {
    if (MethodSelected()) current_->GenerateNewValues();
  });
}

std::optional<double> clsNaturalMortality::Evaluate(bool computedOnly) {
  std::optional<double> m;
  Trapped("FUNCTION", "Mortality", [&] {
    // A failed check leaves m empty: Mortality then returns 0 and ComputedMortality nothing.
    if (!typeEntered_) throw RaisedError(100, "Mortality type has not been entered.");
    if (type_ == mrtMTNone) mortality::RaiseOwn(2271, kOwner);
    // The methods' own Mortality already gives 0 for a failure, so only the computedOnly path can
    // come back empty from a failed method.
    m = computedOnly ? current_->ComputedMortality() : current_->Mortality();
  });
  return m;
}

double clsNaturalMortality::Mortality() { return Evaluate(false).value_or(0); }

std::optional<double> clsNaturalMortality::ComputedMortality() { return Evaluate(true); }

// The view keeps a reference to this component and must not outlive it.
FixedMortalityView clsNaturalMortality::AsFixed() { return FixedMortalityView(*this); }
PaulyMortalityView clsNaturalMortality::AsPauly() { return PaulyMortalityView(*this); }
