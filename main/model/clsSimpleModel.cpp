/*
 * Implements the model's component getters, the entered-state resets, the start-up links and the
 * heed lookup. Each getter builds its component the first time it is called and returns a
 * reference to the model's own pointer, so every caller shares one object for the model's life.
 * SRR also marks the relationship stale on every call, which makes the engine take it again. The
 * constructor heeds every item.
 */
#include "main/model/clsSimpleModel.h"

#include "equilibrium/clsEquilibrium.h"
#include "equilibrium/clsFishery.h"
#include "equilibrium/clsYPRReferencePoints.h"
#include "equilibrium/clsYieldReferencePoints.h"
#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "fishing/clsLengthFrequency.h"
#include "fishing/clsTransientFishing.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/model/Orvanta.h"
#include "main/model/clsPercentLinfinity.h"
#include "mortality/clsNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/clsRandSeed.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "stock/clsSeasons.h"

namespace {

// The member itself, created the first time anyone reaches it.
template <typename Component>
const std::shared_ptr<Component>& Lazy(std::shared_ptr<Component>& member) {
  // The returned reference is to the member itself, so it stays valid as long as the model does.
  if (!member) member = std::make_shared<Component>();
  return member;
}

}  // namespace

clsSimpleModel::clsSimpleModel() {
  parameterFilename_.clear();
  name_ = "clsSimpleModel";
  // Items 0 to 2 are filled too, but HeedWarning refuses to report them.
  heedWarnings_.fill(true);
}

clsSimpleModel::~clsSimpleModel() = default;

const std::shared_ptr<clsAgesAndLengths>& clsSimpleModel::AgesAndLengths() {
  return Lazy(agesAndLengths_);
}
// Both F ranges start with names of their own, so that their blocks in a file stay apart.
const std::shared_ptr<clsEquilibrium>& clsSimpleModel::EqmYield() {
  if (!yield_) {
    yield_ = std::make_shared<clsEquilibrium>();
    // Only at creation: a later reset leaves this name as set.
    yield_->Name("Yield");
  }
  return yield_;
}
const std::shared_ptr<clsEquilibrium>& clsSimpleModel::EqmYieldPerRecruit() {
  if (!yieldPerRecruit_) {
    yieldPerRecruit_ = std::make_shared<clsEquilibrium>();
    yieldPerRecruit_->Name("Yield-per-recruit");
  }
  return yieldPerRecruit_;
}
const std::shared_ptr<clsLengthFrequency>& clsSimpleModel::LengthFrequency() {
  return Lazy(lengthFrequency_);
}
const std::shared_ptr<clsLengthWeight>& clsSimpleModel::LengthWeight() {
  return Lazy(lengthWeight_);
}
const std::shared_ptr<clsNaturalMortality>& clsSimpleModel::NaturalMortality() {
  return Lazy(naturalMortality_);
}
const std::shared_ptr<clsNumSimulations>& clsSimpleModel::NumSimulations() {
  return Lazy(numSimulations_);
}
const std::shared_ptr<clsPercentLinfinity>& clsSimpleModel::PercentLinfinity() {
  return Lazy(percentLinfinity_);
}
const std::shared_ptr<clsRandSeed>& clsSimpleModel::RandSeed() { return Lazy(randSeed_); }
const std::shared_ptr<clsSeasons>& clsSimpleModel::Seasons() { return Lazy(seasons_); }
// Whoever gets the relationship may change it: the engine's copy of it is taken again.
const std::shared_ptr<clsSRR>& clsSimpleModel::SRR() {
  // Cleared before the component exists and on read-only calls as well. The checks and resets
  // below that go through SRR() clear it too.
  relationshipCurrent_ = false;
  return Lazy(srr_);
}
const std::shared_ptr<clsTransientFishing>& clsSimpleModel::TransientFishing() {
  return Lazy(transientFishing_);
}
const std::shared_ptr<clsVonBertalanffy>& clsSimpleModel::VonBertalanffy() {
  return Lazy(vonBert_);
}
const std::shared_ptr<clsYieldReferencePoints>& clsSimpleModel::YieldReferencePoints() {
  return Lazy(yieldReferencePoints_);
}
const std::shared_ptr<clsYPRReferencePoints>& clsSimpleModel::YPRReferencePoints() {
  return Lazy(yprReferencePoints_);
}
const std::shared_ptr<clsFishery>& clsSimpleModel::Fishery() { return Lazy(fishery_); }

short clsSimpleModel::ShowNaturalMortality(std::int32_t MortalityType) {
  // Starts at 0, the cancelled code, and changes only once Show returns.
  short result = 0;
  errors::RunTrapped({"FUNCTION", "ShowNaturalMortality", "clsSimpleModel", orvanta::kDeliverable},
                     [&] {
                       clsNaturalMortality& mortality = *NaturalMortality();
                       const NaturalMortalityTypes previous = mortality.MortalityType();
                       // 0 keeps whatever method type is already selected.
                       if (MortalityType != 0) {
                         mortality.MortalityType(static_cast<NaturalMortalityTypes>(MortalityType));
                       }
                       result = mortality.Show();
                       // A cancelled dialog must not leave a method the user never accepted.
                       if (result == 0 && mortality.MortalityType() != previous) {
                         mortality.MortalityType(previous);
                       }
                     });
  return result;
}

short clsSimpleModel::ShowAgesAndLengths() { return AgesAndLengths()->Show(); }

bool clsSimpleModel::AllPropertiesEntered() {
  // Every component is asked, also after the first incomplete one.
  bool all = AgesAndLengths()->AllPropertiesEntered();
  // The component is called before the && so that a false from an earlier one does not skip it.
  // The percentage of Linfinity is not among those asked.
  all = Seasons()->AllPropertiesEntered() && all;
  all = SRR()->AllPropertiesEntered() && all;
  all = VonBertalanffy()->AllPropertiesEntered() && all;
  all = LengthWeight()->AllPropertiesEntered() && all;
  all = NaturalMortality()->AllPropertiesEntered() && all;
  all = RandSeed()->AllPropertiesEntered() && all;
  all = NumSimulations()->AllPropertiesEntered() && all;
  all = Fishery()->AllPropertiesEntered() && all;
  return all;
}

void clsSimpleModel::SetNoParametersEntered() {
  // The stock's seven own components. The seed, simulation count and percentage are reset only by
  // SetNothingEntered.
  Fishery()->SetNothingEntered();
  AgesAndLengths()->SetNothingEntered();
  Seasons()->SetNothingEntered();
  SRR()->SetNothingEntered();
  VonBertalanffy()->SetNothingEntered();
  LengthWeight()->SetNothingEntered();
  NaturalMortality()->SetNothingEntered();
}

void clsSimpleModel::SetNothingEntered() {
  SetNoParametersEntered();
  EqmYield()->SetNothingEntered();
  EqmYieldPerRecruit()->SetNothingEntered();
  TransientFishing()->SetNothingEntered();
  YPRReferencePoints()->SetNothingEntered();
  YieldReferencePoints()->SetNothingEntered();
  RandSeed()->SetNothingEntered();
  NumSimulations()->SetNothingEntered();
  PercentLinfinity()->SetNothingEntered();
  LengthFrequency()->SetNothingEntered();
}

void clsSimpleModel::DefaultLinks() {
  // Hands VonBertalanffy's Linfinity and K to the Pauly estimate and its Linfinity to the
  // length-weight component. The ages-and-lengths component gets the growth component's own
  // pointer.
  clsPaulyNaturalMortality& pauly = *NaturalMortality()->PaulyNaturalMortality();
  pauly.Linfinity(VonBertalanffy()->Linfinity());
  pauly.K(VonBertalanffy()->K());
  AgesAndLengths()->VonBert(VonBertalanffy());
  LengthWeight()->Linfinity(VonBertalanffy()->Linfinity());
  RandSeed()->Reset();
}

bool clsSimpleModel::HeedWarning(int item) const {
  // Items 1 and 2 are no warnings: HeedWarning(2) raises 9 exactly as HeedWarning(99) does.
  if (item < kFirstWarning || item > kLastWarning) throw RaisedError(9, "Subscript out of range");
  return heedWarnings_[static_cast<std::size_t>(item)];
}
