/*
 * Keeps which per-recruit reference points to compute, the F0.x value and the inherited biomass
 * targets, and reads and writes them as one parameter block. Reading runs this class's setters and
 * the six target setters through ApplyPairs. Writing puts this class's rows before the target
 * rows.
 */
#include "equilibrium/clsYPRReferencePoints.h"

#include "errors/Trap.h"
#include "parameters/PairArray.h"
#include "parameters/clsRWParameters.h"

namespace {

using equilibrium::ReadInto;
using equilibrium::Saved;

constexpr const char* kClass = "clsYPRReferencePoints";

errors::TrapSite Site(const char* kind, const char* procedure) {
  return {kind, procedure, kClass, equilibrium::kDeliverable};
}

}  // namespace

clsYPRReferencePoints::clsYPRReferencePoints() {
  SetNothingEntered();
  name_ = "clsYPRReferencePoints";
}

void clsYPRReferencePoints::ReadParameters(const std::string& FileName) {
  PairArray pairs;
  // A failed read is logged and leaves pairs empty, so only the cleared state remains.
  errors::RunTrapped(Site("SUB", "ReadParameters"),
                     [&] { pairs = clsRWParameters().ReadParameters(name_, 10L, FileName); });
  SetNothingEntered();
  std::vector<equilibrium::PairSetter> setters = {{"DoMaximumYPR", ReadInto(doMaximumYPR_)},
                                                  {"DoF0.1", ReadInto(doF0pt1_)},
                                                  {"DoF0.x", ReadInto(doF0ptX_)},
                                                  {"Value0ptX", ReadInto(value0ptX_)}};
  // Keys not in the list are ignored, since no otherwise handler is given.
  for (equilibrium::PairSetter& setter : TargetSetters()) setters.push_back(std::move(setter));
  equilibrium::ApplyPairs(pairs, setters, Site("SUB", "ReadParameters"));
}

bool clsYPRReferencePoints::WriteParameters(const std::string& FileName) {
  bool written = false;
  errors::RunTrapped(Site("SUB", "WriteParameters"), [&] {
    PairArray rows(11);
    rows.Set(1, "Name", name_);
    rows.Set(2, "DoF0.1", Saved(doF0pt1_));
    rows.Set(3, "DoF0.x", Saved(doF0ptX_));
    rows.Set(4, "Value0ptX", Saved(value0ptX_));
    rows.Set(5, "DoMaximumYPR", Saved(doMaximumYPR_));
    // The targets fill rows 6 to 11 of the 11.
    PutTargetRows(rows, 6);
    written = clsRWParameters().WriteParameters(rows, FileName);
  });
  return written;
}

void clsYPRReferencePoints::Copy(clsYPRReferencePoints& x) {
  x.Name(name_);
  if (doF0pt1_.entered) x.DoF0pt1(DoF0pt1());
  if (doF0ptX_.entered) x.DoF0ptX(DoF0ptX());
  if (doMaximumYPR_.entered) x.DoMaximumYPR(DoMaximumYPR());
  if (value0ptX_.entered) x.Value0ptX(Value0ptX());
  CopyTargets(x);
}

bool clsYPRReferencePoints::AllPropertiesEntered() const {
  return doMaximumYPR_.entered && doF0pt1_.entered &&
         equilibrium::TargetEntered(doF0ptX_, value0ptX_) && TargetsEntered();
}

void clsYPRReferencePoints::SetNothingEntered() {
  // Cleared before the Do setters run, because those setters mark each flag entered.
  value0ptX_.entered = false;
  ClearTargets();
  DoMaximumYPR(false);
  DoF0pt1(false);
  DoF0ptX(false);
}
