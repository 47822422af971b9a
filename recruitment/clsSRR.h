#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "errors/RaisedError.h"
#include "recruitment/SRRTypes.h"

class clsGenericSRR;
class clsBevHoltStandard;
class clsBevHoltSteepness;
class clsRickerStandard;
class clsRickerMaximum;
class clsConstantStandard;
class clsSRR;

// clsSRR seen as one kind of relationship: each member reached through it goes to the selected
// relationship while the selected type is that kind, and raises error 100 "SRR Type is not valid
// for that operation." otherwise. Nothing is trapped.
template <class RelationshipKind>
class SRRView {
 public:
  explicit SRRView(clsSRR& srr) : srr_(&srr) {}
  RelationshipKind* operator->() const;
  RelationshipKind& operator*() const { return *operator->(); }

 private:
  clsSRR* srr_;
};

// The stock-recruitment component: one relationship of each kind, the selected type and the
// coefficient of variation of annual recruitment. The model's requests go to the selected
// relationship. The larger members log their errors and go on; the properties and the views do
// not.
class clsSRR {
 public:
  clsSRR();

  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }
  // The current relationship's R0 and SSB0; an error to the caller when none was ever selected.
  double R0();
  double SSB0();
  // Error 100 for a number that is neither none nor a kind. A kind also becomes the current
  // relationship; none keeps the current one.
  void SRRType(SRRTypes type);
  SRRTypes SRRType() const { return type_; }
  // Error 100 below 0; 0 means no variation.
  void RecruitmentCV(double cv);
  double RecruitmentCV() const { return cv_; }

  // Each created on first use; a set stores the object without re-pointing the current one.
  std::shared_ptr<clsBevHoltStandard> BevHoltStandard();
  void BevHoltStandard(std::shared_ptr<clsBevHoltStandard> value);
  std::shared_ptr<clsBevHoltSteepness> BevHoltSteepness();
  void BevHoltSteepness(std::shared_ptr<clsBevHoltSteepness> value);
  std::shared_ptr<clsRickerStandard> RickerStandard();
  void RickerStandard(std::shared_ptr<clsRickerStandard> value);
  std::shared_ptr<clsRickerMaximum> RickerMaximum();
  void RickerMaximum(std::shared_ptr<clsRickerMaximum> value);
  std::shared_ptr<clsConstantStandard> Constant();
  void Constant(std::shared_ptr<clsConstantStandard> value);

  // The relationship of a kind, whatever the selected type, created on first use; nullptr for
  // the type none.
  clsGenericSRR* Relationship(SRRTypes type);
  // Holds x's relationship objects, shared, in place of its own.
  void ShareRelationships(clsSRR& x);

  // Its own block, then the blocks of every relationship, selected or not.
  void ReadParameters(const std::string& FileName);
  void WriteParameters(const std::string& FileName);
  void Copy(clsSRR& x);
  // As Copy, with the relationship of the type alone: all an evaluation's copy uses.
  void CopySelected(clsSRR& x);
  // The type and CV dialog, then the chosen relationship's: 0 cancelled, 2 altered, 3 not
  // changed. Defined with the type dialog.
  short Show();
  // False without a type, and for the type none.
  bool AllPropertiesEntered();
  // Clears the entered flags and resets every relationship; keeps the type and the CV.
  void SetNothingEntered();
  void GenerateNewValues();
  // Whether recruitment varies between simulations: a positive CV, or an uncertain value that
  // the selected relationship draws. Nothing is trapped.
  bool UsesRandomness();
  double Recruitment(double SSB);
  // With the type none both outputs are 0.
  void Equilibrium(double Rarb, double SSBarb, double& Requil, double& SSBequil);
  bool FindSetSSB0R0(double Rarb, double SSBarb);

  // The relationship interfaces, checked against the selected type on every member.
  template <class RelationshipKind>
  SRRView<RelationshipKind> As() {
    return SRRView<RelationshipKind>(*this);
  }
  template <class RelationshipKind>
  RelationshipKind& Selected();

  // The dialog side of Show. The type the first dialog opens with, and the CV it shows.
  SRRTypes DialogType() const { return typeEntered_ ? type_ : srrBevHoltSteepness; }
  std::optional<double> DialogCV() const;
  // After "Continue...": 3 when the CV, the completeness and the type are as they were, else 2
  // after taking the dialog's type and CV.
  short TakeFromTypeDialog(double cv, SRRTypes type);
  // The outcome of both stages: a cancel or a change in the relationship's dialog decides.
  static short BothStages(short typeStage, short relationshipStage);

 private:
  void CreateSRRClass();
  // The relationship at a position of the table of kinds, created on first use.
  const std::shared_ptr<clsGenericSRR>& Held(std::size_t kind);
  template <class RelationshipKind>
  std::shared_ptr<RelationshipKind> Typed();
  template <class RelationshipKind>
  void Store(std::shared_ptr<RelationshipKind> value);

  std::string name_ = "clsSRR";
  SRRTypes type_ = srrNone;
  double cv_ = 0;
  bool typeEntered_ = false;
  bool cvEntered_ = false;
  // One a kind, in the order of the table of kinds.
  std::vector<std::shared_ptr<clsGenericSRR>> held_;
  std::shared_ptr<clsGenericSRR> current_;
};

template <class RelationshipKind>
RelationshipKind& clsSRR::Selected() {
  auto* selected = dynamic_cast<RelationshipKind*>(current_.get());
  if (type_ != RelationshipKind::kType || !selected) {
    throw RaisedError(100, "SRR Type is not valid for that operation.");
  }
  return *selected;
}

template <class RelationshipKind>
RelationshipKind* SRRView<RelationshipKind>::operator->() const {
  return &srr_->template Selected<RelationshipKind>();
}
