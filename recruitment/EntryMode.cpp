/*
 * Turns a stored entry mode into decisions over an R0 and an SSB0 that the caller owns and passes
 * in: which one is checked, drawn or derived from the other, how the mode is saved and read back,
 * and how the pair moves into and out of the dialog's units. Derive looks at the mode but not at
 * whether it was entered.
 */
#include "recruitment/EntryMode.h"

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "parameters/PairArray.h"
#include "parameters/clsDualval.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"

namespace srr {
namespace {

// The dialog shows R0 in millions: 2,500,000 recruits appear as 2.5.
constexpr double kMillion = 1000000;
constexpr short kDialogDigits = 8;

// Mean and any entered range, whatever the distribution: a range kept for a later switch to
// uniform must be in the same units as the mean. Each through its setter, each on its own.
template <typename Change>
void Rescale(clsDualval& value, Change change, const Place& place) {
  Trapped(place, [&] {
    // A part that was never entered is left alone, so rescaling never gives it a value.
    if (value.MeanEntered()) value.Mean(change(value.Mean()));
  });
  Trapped(place, [&] {
    if (value.RangeEntered()) value.Range(change(value.Range()));
  });
}

}  // namespace

bool EntryMode::Complete(const clsDualval& r0, const clsDualval& ssb0) const {
  if (!entered_) return false;
  if (mode_ == srEnterR0) return r0.AllPropertiesEntered();
  if (mode_ == srEnterSSB0) return ssb0.AllPropertiesEntered();
  return false;
}

void EntryMode::Draw(clsDualval& r0, clsDualval& ssb0) const {
  // A fresh EntryMode holds srEnterSSB0 but is not entered, so it is refused here.
  if (!entered_ || mode_ == srNothingChosen) {
    throw RaisedError(100, "Method of entry has not been specified: choose SSB0orR0");
  }
  if (mode_ == srEnterR0) r0.GenerateNewValue();
  if (mode_ == srEnterSSB0) ssb0.GenerateNewValue();
}

bool EntryMode::Draws(const clsDualval& r0, const clsDualval& ssb0) const {
  if (!entered_) return false;
  if (mode_ == srEnterR0) return r0.UseUncertain();
  if (mode_ == srEnterSSB0) return ssb0.UseUncertain();
  return false;
}

bool EntryMode::Derive(clsDualval& r0, clsDualval& ssb0, double Rarb, double SSBarb,
                       const Place& place) const {
  try {
    // entered_ is not checked, so a default, unentered mode still derives R0 from SSB0. With R0
    // entered as 2,000,000 and the pair at 1,000 recruits and 500 tons, SSB0 becomes the quotient
    // 500 / 1,000 times 2,000,000, that is 1,000,000.
    if (mode_ == srEnterR0) {
      if (!r0.AllPropertiesEntered()) throw RaisedError(100, "Properties have not been entered");
      ssb0.Value(Finite(Quotient(SSBarb, Rarb) * r0.Value()));
    } else if (mode_ == srEnterSSB0) {
      if (!ssb0.AllPropertiesEntered()) throw RaisedError(100, "Properties have not been entered");
      r0.Value(Finite(Quotient(Rarb, SSBarb) * ssb0.Value()));
    } else {
      throw RaisedError(100, "Must choose whether to enter R0 or SSB0 in constant recruitment");
    }
    return ssb0.Value() > 0 && r0.Value() > 0;
  } catch (...) {
    Trap(place);
    return false;
  }
}

void EntryMode::Write(const std::string& name, const std::string& FileName) const {
  PairArray pairs(2);
  pairs.Set(1, std::string("Name"), name);
  pairs.Set(2, std::string("SSB0orR0"),
            modUsefulFunctions::ValueOrNoValueSaved(static_cast<long>(mode_), entered_));
  clsRWParameters().WriteParameters(pairs, FileName);
}

void EntryMode::Read(const std::string& name, const std::string& FileName) {
  const PairArray pairs = clsRWParameters().ReadParameters(name, 1L, FileName);
  const ::Value& value = pairs.Val(1);
  // Nothing saved, or another key in the first pair, leaves the mode as it was.
  if (modUsefulFunctions::IsNoValueSaved(value) || !IsText(pairs.Key(1), "SSB0orR0")) return;
  const long mode = ValueToLong(value);
  // A mode of 3, for example, clears the mode and raises "SSB0orR0 must be 0, 1 or 2, not 3";
  // srNothingChosen passes and is stored as entered, which Complete and Draw still refuse.
  if (mode < srNothingChosen || mode > srEnterR0) {
    mode_ = srNothingChosen;
    entered_ = false;
    throw RaisedError(100, "SSB0orR0 must be 0, 1 or 2, not " + std::to_string(mode));
  }
  Set(static_cast<SSB0orR0Type>(mode));
}

void EntryMode::ToDialogUnits(clsDualval& r0, clsDualval& ssb0, const Place& place) {
  // An R0 of 2,345,678.9 becomes 2.3456789; SSB0 keeps its units and is only rounded.
  Rescale(
      r0, [](double x) { return modUsefulFunctions::RoundSigDigits(x / kMillion, kDialogDigits); },
      place);
  Rescale(
      ssb0, [](double x) { return modUsefulFunctions::RoundSigDigits(x, kDialogDigits); }, place);
}

void EntryMode::FromDialogUnits(clsDualval& r0, const Place& place) {
  // The rounding is not undone: 1,234,567,891 recruits go out as 1234.5679 and come back as
  // 1,234,567,900.
  Rescale(
      r0, [](double x) { return x * kMillion; }, place);
}

bool EntryMode::Differs(SSB0orR0Type dialogMode, const clsDualval& r0, const clsDualval& dialogR0,
                        const clsDualval& ssb0, const clsDualval& dialogSSB0) const {
  // A changed mode counts as a difference even when both values are equal; with srNothingChosen on
  // both sides nothing is compared.
  if (dialogMode != mode_) return true;
  if (dialogMode == srEnterR0) return !r0.Equals(dialogR0);
  if (dialogMode == srEnterSSB0) return !ssb0.Equals(dialogSSB0);
  return false;
}

void EntryMode::Take(SSB0orR0Type dialogMode, clsDualval& r0, const clsDualval& dialogR0,
                     clsDualval& ssb0, const clsDualval& dialogSSB0) {
  // Set marks the mode entered whatever the dialog gave, srNothingChosen included.
  Set(dialogMode);
  if (dialogMode == srEnterR0) dialogR0.CopyTo(r0);
  if (dialogMode == srEnterSSB0) dialogSSB0.CopyTo(ssb0);
}

}  // namespace srr
