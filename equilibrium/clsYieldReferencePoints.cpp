/*
 * Keeps whether MSY is computed, along with the inherited biomass targets. It reads and writes
 * them as one parameter block using the shared target setters and rows.
 */
#include "equilibrium/clsYieldReferencePoints.h"

#include "errors/Trap.h"
#include "parameters/PairArray.h"
#include "parameters/clsRWParameters.h"

namespace {

constexpr const char* kClass = "clsYieldReferencePoints";

errors::TrapSite Site(const char* kind, const char* procedure) {
  return {kind, procedure, kClass, equilibrium::kDeliverable};
}

}  // namespace

clsYieldReferencePoints::clsYieldReferencePoints() {
  SetNothingEntered();
  name_ = "clsYieldReferencePoints";
}

void clsYieldReferencePoints::ReadParameters(const std::string& FileName) {
  PairArray pairs;
  errors::RunTrapped(Site("SUB", "ReadParameters"),
                     [&] { pairs = clsRWParameters().ReadParameters(name_, 7L, FileName); });
  // Clearing runs after the read, so a block lacking a key leaves that flag entered and off and
  // that fraction not entered.
  SetNothingEntered();
  std::vector<equilibrium::PairSetter> setters = {{"DoMSY", equilibrium::ReadInto(doMSY_)}};
  for (equilibrium::PairSetter& setter : TargetSetters()) setters.push_back(std::move(setter));
  equilibrium::ApplyPairs(pairs, setters, Site("SUB", "ReadParameters"));
}

bool clsYieldReferencePoints::WriteParameters(const std::string& FileName) {
  bool written = false;
  errors::RunTrapped(Site("SUB", "WriteParameters"), [&] {
    PairArray rows(8);
    rows.Set(1, "Name", name_);
    rows.Set(2, "DoMSY", equilibrium::Saved(doMSY_));
    // The targets fill rows 3 to 8, after Name and DoMSY.
    PutTargetRows(rows, 3);
    written = clsRWParameters().WriteParameters(rows, FileName);
  });
  return written;
}

void clsYieldReferencePoints::Copy(clsYieldReferencePoints& x) {
  x.Name(name_);
  // DoMSY is copied only when entered, while CopyTargets passes all six target values.
  if (doMSY_.entered) x.DoMSY(DoMSY());
  CopyTargets(x);
}

bool clsYieldReferencePoints::AllPropertiesEntered() const {
  return doMSY_.entered && TargetsEntered();
}

void clsYieldReferencePoints::SetNothingEntered() {
  // Afterwards every Do flag is entered and off, so AllPropertiesEntered holds before anything is
  // read.
  ClearTargets();
  DoMSY(false);
}
