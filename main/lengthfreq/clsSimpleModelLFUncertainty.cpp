#include <memory>
#include <string_view>

#include "errors/RaisedError.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/lengthfreq/LFTrap.h"
#include "main/model/clsSimpleModel.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "recruitment/clsGenericSRR.h"
#include "recruitment/clsSRR.h"

namespace {

// The saved flag each parameter uses; the relationships share theirs by role.
enum SavedFlag {
  kLinfinity = 1,
  kK,
  kT0,
  kAlpha,
  kBeta,
  kFixedM,
  kTemperature,
  kLc,
  kTc,
  kLm,
  kTm,
  kSRRAlpha,
  kSRRBeta,
  kSteepness,
  kMaximum,
  kR0,
  kSSB0
};

// A value that a run holds exact: the flag that saves its own choice and where the model keeps
// it.
struct UncertainValue {
  SavedFlag flag;
  clsDualval& (*value)(clsSimpleModel&);
};

using Model = clsSimpleModel;

// In the order they are saved and restored; the relationship in use follows with its own.
constexpr UncertainValue kUncertainValues[] = {
    {kLinfinity, [](Model& m) -> clsDualval& { return *m.VonBertalanffy()->Linfinity(); }},
    {kK, [](Model& m) -> clsDualval& { return *m.VonBertalanffy()->K(); }},
    {kT0, [](Model& m) -> clsDualval& { return *m.VonBertalanffy()->T0(); }},
    {kAlpha, [](Model& m) -> clsDualval& { return *m.LengthWeight()->Alpha(); }},
    {kBeta, [](Model& m) -> clsDualval& { return *m.LengthWeight()->Beta(); }},
    // Both methods, whichever is selected.
    {kFixedM,
     [](Model& m) -> clsDualval& {
       return *m.NaturalMortality()->FixedNaturalMortality()->FixedM();
     }},
    {kTemperature,
     [](Model& m) -> clsDualval& {
       return *m.NaturalMortality()->PaulyNaturalMortality()->Temperature();
     }},
    {kLc, [](Model& m) -> clsDualval& { return *m.AgesAndLengths()->Lc(); }},
    {kTc, [](Model& m) -> clsDualval& { return *m.AgesAndLengths()->Tc(); }},
    {kLm, [](Model& m) -> clsDualval& { return *m.AgesAndLengths()->Lm(); }},
    {kTm, [](Model& m) -> clsDualval& { return *m.AgesAndLengths()->Tm(); }}};

// The relationships share their flags by the names of their values.
constexpr struct {
  std::string_view name;
  SavedFlag flag;
} kRelationshipFlags[] = {{"Alpha", kSRRAlpha},  {"Beta", kSRRBeta}, {"Steepness", kSteepness},
                          {"Maximum", kMaximum}, {"R0", kR0},        {"SSB0", kSSB0}};

SavedFlag FlagOf(std::string_view name) {
  for (const auto& entry : kRelationshipFlags) {
    if (entry.name == name) return entry.flag;
  }
  throw RaisedError(9, "Subscript out of range");
}

}  // namespace

void clsSimpleModel::LFRemoveRestoreUncertainty(bool Remove) {
  const auto removeOrRestore = [&](clsDualval& value, SavedFlag flag) {
    bool& saved = lfSavedUncertain_[flag];
    if (Remove) {
      saved = value.UseUncertain();
      value.UseUncertain(false);
    } else {
      value.UseUncertain(saved);
    }
  };
  clsSRR& srr = *SRR();
  for (const UncertainValue& entry : kUncertainValues) {
    lftrap::Run("SUB", "LFRemoveRestoreUncertainty",
                [&] { removeOrRestore(entry.value(*this), entry.flag); });
  }
  clsGenericSRR* relationship = srr.Relationship(srr.SRRType());
  if (!relationship) return;
  for (const SRRValue& entry : relationship->UncertainValues()) {
    lftrap::Run("SUB", "LFRemoveRestoreUncertainty",
                [&] { removeOrRestore(*entry.value, FlagOf(entry.name)); });
  }
}
