/*
 * Dispatches the model's stock-recruitment requests. held_ keeps one relationship per entry of the
 * table of kinds, each made on first use by Held. SRRType records the chosen kind and points
 * current_ at its object, which the model calls then go to. The type none stops those calls with a
 * logged message. The file and copy routines walk every held kind, selected or not.
 */
#include "recruitment/clsSRR.h"

#include <cmath>

#include "parameters/PairArray.h"
#include "parameters/Value.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"
#include "recruitment/SRRKinds.h"
#include "recruitment/SRRSupport.h"
#include "recruitment/clsBevHoltStandard.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsConstantStandard.h"
#include "recruitment/clsRickerMaximum.h"
#include "recruitment/clsRickerStandard.h"

namespace {

using srr::Place;

constexpr Place At(const char* kind, const char* procedure) { return {kind, procedure, "clsSRR"}; }

}  // namespace

// All slots start empty, so a kind that is never used is never created.
clsSRR::clsSRR() : held_(srr::Kinds().size()) {}

double clsSRR::R0() {
  // current_ is set only when a real kind is selected, so this error means no kind ever was;
  // choosing none afterwards keeps the earlier one.
  if (!current_) throw RaisedError(91, "Object variable or With block variable not set");
  return current_->R0();
}

double clsSRR::SSB0() {
  if (!current_) throw RaisedError(91, "Object variable or With block variable not set");
  return current_->SSB0();
}

void clsSRR::SRRType(SRRTypes type) {
  // A refused number throws before type_ changes, leaving the type, its flag and current_ as they
  // were.
  if (type != srrNone && !srr::KindOf(type)) {
    throw RaisedError(100, "This stock recruit relationship does not exist");
  }
  type_ = type;
  typeEntered_ = true;
  CreateSRRClass();
}

void clsSRR::RecruitmentCV(double cv) {
  // Whatever the wording, 0 is accepted; a number that is not finite is never a value.
  if (!(cv >= 0) || !std::isfinite(cv)) {
    throw RaisedError(100, "Recruitment CV must be greater than zero");
  }
  cv_ = cv;
  cvEntered_ = true;
}

const std::shared_ptr<clsGenericSRR>& clsSRR::Held(std::size_t kind) {
  std::shared_ptr<clsGenericSRR>& slot = held_[kind];
  if (!slot) slot = srr::Kinds()[kind].create();
  return slot;
}

// The table's factory made the object of the kind's own class, and a set stores only that class.
template <class RelationshipKind>
std::shared_ptr<RelationshipKind> clsSRR::Typed() {
  return std::static_pointer_cast<RelationshipKind>(
      Held(static_cast<std::size_t>(srr::IndexOf(RelationshipKind::kType))));
}

// If this kind is selected, current_ still holds the replaced object, and requests go to it until
// SRRType is set again.
template <class RelationshipKind>
void clsSRR::Store(std::shared_ptr<RelationshipKind> value) {
  held_[static_cast<std::size_t>(srr::IndexOf(RelationshipKind::kType))] = std::move(value);
}

std::shared_ptr<clsBevHoltStandard> clsSRR::BevHoltStandard() {
  return Typed<clsBevHoltStandard>();
}
void clsSRR::BevHoltStandard(std::shared_ptr<clsBevHoltStandard> value) { Store(std::move(value)); }
std::shared_ptr<clsBevHoltSteepness> clsSRR::BevHoltSteepness() {
  return Typed<clsBevHoltSteepness>();
}
void clsSRR::BevHoltSteepness(std::shared_ptr<clsBevHoltSteepness> value) {
  Store(std::move(value));
}
std::shared_ptr<clsRickerStandard> clsSRR::RickerStandard() { return Typed<clsRickerStandard>(); }
void clsSRR::RickerStandard(std::shared_ptr<clsRickerStandard> value) { Store(std::move(value)); }
std::shared_ptr<clsRickerMaximum> clsSRR::RickerMaximum() { return Typed<clsRickerMaximum>(); }
void clsSRR::RickerMaximum(std::shared_ptr<clsRickerMaximum> value) { Store(std::move(value)); }
std::shared_ptr<clsConstantStandard> clsSRR::Constant() { return Typed<clsConstantStandard>(); }
void clsSRR::Constant(std::shared_ptr<clsConstantStandard> value) { Store(std::move(value)); }

clsGenericSRR* clsSRR::Relationship(SRRTypes type) {
  // A negative index, as for none, gives nullptr without touching held_.
  const int kind = srr::IndexOf(type);
  return kind < 0 ? nullptr : Held(static_cast<std::size_t>(kind)).get();
}

void clsSRR::ShareRelationships(clsSRR& x) {
  // x.Held first creates any of x's kinds not yet made. Afterwards both hold the same objects, so
  // a change through one shows in the other; current_ is not re-pointed.
  for (std::size_t kind = 0; kind < held_.size(); ++kind) held_[kind] = x.Held(kind);
}

void clsSRR::CreateSRRClass() {
  srr::Trapped(At("SUB", "CreateSRRClass"), [&] {
    // The type none keeps the current relationship.
    const int kind = srr::IndexOf(type_);
    if (kind >= 0) current_ = Held(static_cast<std::size_t>(kind));
  });
}

void clsSRR::ReadParameters(const std::string& FileName) {
  const Place place = At("SUB", "ReadParameters");
  PairArray pairs;
  srr::Trapped(place, [&] { pairs = clsRWParameters().ReadParameters(name_, 2L, FileName); });
  for (int i = 1; i <= 2; ++i) {
    // A refused pair is logged and keeps the old value; the other pair is still read.
    srr::Trapped(place, [&] {
      const ::Value& value = pairs.Val(i);
      if (modUsefulFunctions::IsNoValueSaved(value)) return;
      // Setting the type here also makes its relationship current, before the relationships read
      // their own blocks below.
      if (IsText(pairs.Key(i), "SRRType")) {
        SRRType(static_cast<SRRTypes>(ValueToLong(value)));
      } else if (IsText(pairs.Key(i), "RecruitmentCV")) {
        RecruitmentCV(ValueToDouble(value));
      }
    });
  }
  // Every kind reads its block, created if needed; this loop runs outside Trapped.
  for (std::size_t kind = 0; kind < held_.size(); ++kind) Held(kind)->ReadParameters(FileName);
}

void clsSRR::WriteParameters(const std::string& FileName) {
  srr::Trapped(At("SUB", "WriteParameters"), [&] {
    PairArray pairs(3);
    pairs.Set(1, std::string("Name"), name_);
    pairs.Set(2, std::string("SRRType"),
              modUsefulFunctions::ValueOrNoValueSaved(static_cast<long>(type_), typeEntered_));
    pairs.Set(3, std::string("RecruitmentCV"),
              modUsefulFunctions::ValueOrNoValueSaved(cv_, cvEntered_));
    clsRWParameters().WriteParameters(pairs, FileName);
  });
  for (std::size_t kind = 0; kind < held_.size(); ++kind) Held(kind)->WriteParameters(FileName);
}

void clsSRR::Copy(clsSRR& x) {
  srr::Trapped(At("SUB", "Copy"), [&] {
    // The type is set on x first, so x's current_ already points at that kind when the
    // relationships are copied. One Trapped covers the loop, so an error skips the kinds after it.
    if (typeEntered_) x.SRRType(type_);
    if (cvEntered_) x.RecruitmentCV(cv_);
    for (std::size_t kind = 0; kind < held_.size(); ++kind) Held(kind)->Copy(*x.Held(kind));
  });
}

void clsSRR::CopySelected(clsSRR& x) {
  srr::Trapped(At("SUB", "Copy"), [&] {
    if (typeEntered_) x.SRRType(type_);
    if (cvEntered_) x.RecruitmentCV(cv_);
    // For the type none, Relationship gives nullptr and only the type and CV are copied.
    if (clsGenericSRR* selected = Relationship(type_)) selected->Copy(*x.Relationship(type_));
  });
}

bool clsSRR::AllPropertiesEntered() {
  // The type none is never complete: nothing could compute recruitment with it.
  if (!typeEntered_ || type_ == srrNone) return false;
  bool entered = false;
  srr::Trapped(At("FUNCTION", "AllPropertiesEntered"), [&] {
    if (!current_) throw RaisedError(91, "Object variable or With block variable not set");
    // The relationship and the CV must both be entered; an error leaves the answer false.
    entered = current_->AllPropertiesEntered() && cvEntered_;
  });
  return entered;
}

void clsSRR::SetNothingEntered() {
  srr::Trapped(At("SUB", "SetNothingEntered"), [&] {
    typeEntered_ = false;
    cvEntered_ = false;
    for (std::size_t kind = 0; kind < held_.size(); ++kind) Held(kind)->SetNothingEntered();
  });
}

void clsSRR::GenerateNewValues() {
  // Only the current relationship draws; the other kinds keep their last values.
  if (type_ == srrNone) return;
  srr::Trapped(At("SUB", "GenerateNewValues"), [&] { current_->GenerateNewValues(); });
}

bool clsSRR::UsesRandomness() {
  // Any positive CV, for example 0.2, answers true without asking the relationship. With a CV of
  // 0, the selected relationship's draws decide.
  if (cv_ > 0) return true;
  return type_ != srrNone && current_ && current_->UsesRandomness();
}

double clsSRR::Recruitment(double SSB) {
  static constexpr Place place{"FUNCTION", "Recruitment", "clsSRR"};
  if (type_ == srrNone) {
    // The type none is logged as error 100 and gives 0 recruits rather than throwing.
    srr::Log(place, 100, "No stock recruit relationship chosen. Unable to calculate recruitment.");
    return 0;
  }
  return srr::Evaluate(place, [&] { return current_->Recruitment(SSB); });
}

void clsSRR::Equilibrium(double Rarb, double SSBarb, double& Requil, double& SSBequil) {
  static constexpr Place place{"SUB", "Equilibrium", "clsSRR"};
  if (type_ == srrNone) {
    Requil = 0;
    SSBequil = 0;
    srr::Log(place, 100,
             "Stock recruit relationship has not been chosen.Unable to calculate equilibrium "
             "point.");
    return;
  }
  srr::Trapped(place, [&] { current_->Equilibrium(Rarb, SSBarb, Requil, SSBequil); });
}

bool clsSRR::FindSetSSB0R0(double Rarb, double SSBarb) {
  const Place place = At("FUNCTION", "FindSetSSB0R0");
  if (type_ == srrNone) {
    srr::Log(place, 100, "No stock recruit relationship chosen. Unable to find or set R0 / SSB0.");
    return false;
  }
  bool found = false;
  // found stays false when the relationship's call raises an error that Trapped logs.
  srr::Trapped(place, [&] { found = current_->FindSetSSB0R0(Rarb, SSBarb); });
  return found;
}

std::optional<double> clsSRR::DialogCV() const {
  if (!cvEntered_) return std::nullopt;
  return cv_;
}

short clsSRR::TakeFromTypeDialog(double cv, SRRTypes type) {
  // An error while comparing leaves the first stage unchanged, with nothing stored.
  bool same = true;
  srr::Trapped(At("FUNCTION", "Show"), [&] {
    const bool sameCV = cv == cv_;
    // An incomplete setup counts as changed, so the dialog's type and CV are stored even when both
    // equal the current ones.
    const bool complete = AllPropertiesEntered();
    const bool sameType = type == type_;
    same = sameCV && complete && sameType;
  });
  if (same) return 3;
  srr::Trapped(At("FUNCTION", "Show"), [&] {
    // One Trapped covers both, so a refused type is logged, the CV is not stored, and 2 is still
    // returned.
    SRRType(type);
    RecruitmentCV(cv);
  });
  return 2;
}

short clsSRR::BothStages(short typeStage, short relationshipStage) {
  // Example: type stage 2 with relationship stage 3 gives 2; type stage 3 with relationship stage
  // 0 gives 0.
  return relationshipStage == 0 || relationshipStage == 2 ? relationshipStage : typeStage;
}
