/*
 * Implements the body that the steepness, maximum and constant relationships share, where one of
 * R0 and SSB0 is entered and the other derived. Nearly every member runs inside Trapped with a
 * Place from At, so an error is logged under the owner's trap text and the member goes on. The
 * shape parameter is touched only when the traits name one, and mode_ decides which of R0 and SSB0
 * counts, gets drawn, gets derived or is taken from the dialog.
 */
#include "recruitment/EntryModeSRR.h"

#include "parameters/clsDualval.h"

namespace srr {

EntryModeSRR::EntryModeSRR(const EntryModeTraits& traits) : traits_(traits) {}

void EntryModeSRR::Initialize(const char* name, const char* shapeName, const char* r0Name,
                              const char* ssb0Name) {
  Trapped(At("SUB", "Class_Initialize"), [&] {
    SetNothingEntered();
    name_ = name;
    if (HasShape()) Shape()->Name(shapeName);
    R0()->Name(r0Name);
    SSB0()->Name(ssb0Name);
  });
}

void EntryModeSRR::ReadParameters(const std::string& FileName) {
  // Only the own block's read is trapped here; the reads of the shape, R0 and SSB0 below run
  // outside Trapped, so their errors are not logged under ReadParameters.
  Trapped(At("SUB", "ReadParameters"), [&] { mode_.Read(name_, FileName); });
  if (HasShape()) Shape()->ReadParameters(FileName);
  R0()->ReadParameters(FileName);
  SSB0()->ReadParameters(FileName);
}

void EntryModeSRR::WriteParameters(const std::string& FileName) {
  Trapped(At("SUB", "WriteParameters"), [&] {
    mode_.Write(name_, FileName);
    if (HasShape()) Shape()->WriteParameters(FileName);
    R0()->WriteParameters(FileName);
    SSB0()->WriteParameters(FileName);
  });
}

void EntryModeSRR::CopyInto(EntryModeSRR& x) {
  Trapped(At("SUB", "Copy"), [&] {
    x.Name(name_);
    if (HasShape()) x.Shape()->CopyFrom(*Shape());
    x.R0()->CopyFrom(*R0());
    x.SSB0()->CopyFrom(*SSB0());
    mode_.CopyTo(x.mode_);
  });
}

bool EntryModeSRR::AllPropertiesEntered() {
  bool entered = false;
  Trapped(At("FUNCTION", "AllPropertiesEntered"), [&] {
    const bool shape = !HasShape() || Shape()->AllPropertiesEntered();
    entered = shape && mode_.Complete(*R0(), *SSB0());
  });
  return entered;
}

bool EntryModeSRR::AllValuesEntered() {
  // Unlike AllPropertiesEntered, this is untrapped and ignores the entry mode, so the derived
  // value must be complete too.
  const bool shape = !HasShape() || Shape()->AllPropertiesEntered();
  return shape && R0()->AllPropertiesEntered() && SSB0()->AllPropertiesEntered();
}

void EntryModeSRR::SetNothingEntered() {
  Trapped(At(traits_.resetKind, "SetNothingEntered"), [&] {
    if (HasShape()) Reset(*Shape(), traits_.shapeLower, traits_.shapeUpper);
    Reset(*R0(), 0);
    Reset(*SSB0(), 0);
    mode_.Set(srEnterSSB0);
  });
}

void EntryModeSRR::GenerateNewValues() {
  Trapped(At(traits_.resetKind, "GenerateNewValues"), [&] {
    if (HasShape()) Shape()->GenerateNewValue();
    mode_.Draw(*R0(), *SSB0());
  });
}

bool EntryModeSRR::UsesRandomness() {
  return (HasShape() && Shape()->UseUncertain()) || mode_.Draws(*R0(), *SSB0());
}

bool EntryModeSRR::FindSetSSB0R0(double Rarb, double SSBarb) {
  return mode_.Derive(*R0(), *SSB0(), Rarb, SSBarb, At("FUNCTION", "FindSetSSB0R0"));
}

SRRValues EntryModeSRR::Parameters() {
  if (!HasShape()) return {};
  return {{traits_.shapeName, Shape()}};
}

SRRValues EntryModeSRR::UncertainValues() {
  // Parameters is empty without a shape, so the list is then just R0 and SSB0.
  SRRValues values = UnfishedValues();
  for (SRRValue& value : Parameters()) values.push_back(std::move(value));
  return values;
}

std::optional<double> EntryModeSRR::R0For(const std::optional<Value>& r0, const Place& place) {
  return Parameter(r0, *R0(), "R0", place);
}

std::optional<double> EntryModeSRR::SSB0For(const std::optional<Value>& ssb0, const Place& place) {
  return Parameter(ssb0, *SSB0(), "SSB0", place);
}

void EntryModeSRR::ToDialogUnits() {
  EntryMode::ToDialogUnits(*R0(), *SSB0(), At("FUNCTION", "Show"));
}

void EntryModeSRR::FromDialogUnits() { EntryMode::FromDialogUnits(*R0(), At("FUNCTION", "Show")); }

short EntryModeSRR::TakeFromDialog(SSB0orR0Type dialogMode, const clsDualval* dialogShape,
                                   const clsDualval& dialogR0, const clsDualval& dialogSSB0) {
  // An error while comparing counts as a change.
  bool changed = true;
  Trapped(At("FUNCTION", "Show"), [&] {
    // An incomplete relationship always counts as changed, and the shape is compared only when the
    // dialog passed a shape.
    changed = !AllPropertiesEntered() ||
              mode_.Differs(dialogMode, *R0(), dialogR0, *SSB0(), dialogSSB0) ||
              (dialogShape && !Shape()->Equals(*dialogShape));
  });
  // Example: a complete relationship whose dialog closed with OK and no edits returns 3 and keeps
  // its values untouched.
  if (!changed) return 3;
  Trapped(At("FUNCTION", "Show"), [&] {
    // A failure while taking is logged, and 2 is still returned.
    mode_.Take(dialogMode, *R0(), dialogR0, *SSB0(), dialogSSB0);
    if (dialogShape) dialogShape->CopyTo(*Shape());
  });
  return 2;
}

}  // namespace srr
