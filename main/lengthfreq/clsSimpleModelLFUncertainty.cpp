#include <memory>
#include <optional>

#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/lengthfreq/LFTrap.h"
#include "main/model/clsSimpleModel.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "recruitment/clsBevHoltStandard.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsConstantStandard.h"
#include "recruitment/clsRickerMaximum.h"
#include "recruitment/clsRickerStandard.h"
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

// A value that a run holds exact: the flag that saves its own choice, the relationship it belongs
// to (none: any relationship) and where the model keeps it.
struct UncertainValue {
  SavedFlag flag;
  std::optional<SRRTypes> relationship;
  clsDualval& (*value)(clsSimpleModel&);
};

using Model = clsSimpleModel;

// In the order they are saved and restored; of the relationships only the one in use.
constexpr UncertainValue kUncertainValues[] = {
    {kLinfinity, {}, [](Model& m) -> clsDualval& { return *m.VonBertalanffy()->Linfinity(); }},
    {kK, {}, [](Model& m) -> clsDualval& { return *m.VonBertalanffy()->K(); }},
    {kT0, {}, [](Model& m) -> clsDualval& { return *m.VonBertalanffy()->T0(); }},
    {kAlpha, {}, [](Model& m) -> clsDualval& { return *m.LengthWeight()->Alpha(); }},
    {kBeta, {}, [](Model& m) -> clsDualval& { return *m.LengthWeight()->Beta(); }},
    // Both methods, whichever is selected.
    {kFixedM,
     {},
     [](Model& m) -> clsDualval& {
       return *m.NaturalMortality()->FixedNaturalMortality()->FixedM();
     }},
    {kTemperature,
     {},
     [](Model& m) -> clsDualval& {
       return *m.NaturalMortality()->PaulyNaturalMortality()->Temperature();
     }},
    {kLc, {}, [](Model& m) -> clsDualval& { return *m.AgesAndLengths()->Lc(); }},
    {kTc, {}, [](Model& m) -> clsDualval& { return *m.AgesAndLengths()->Tc(); }},
    {kLm, {}, [](Model& m) -> clsDualval& { return *m.AgesAndLengths()->Lm(); }},
    {kTm, {}, [](Model& m) -> clsDualval& { return *m.AgesAndLengths()->Tm(); }},
    {kSRRAlpha, srrBevHoltStandard,
     [](Model& m) -> clsDualval& { return *m.SRR()->BevHoltStandard()->Alpha(); }},
    {kSRRBeta, srrBevHoltStandard,
     [](Model& m) -> clsDualval& { return *m.SRR()->BevHoltStandard()->Beta(); }},
    {kR0, srrBevHoltSteepness,
     [](Model& m) -> clsDualval& { return *m.SRR()->BevHoltSteepness()->R0(); }},
    {kSSB0, srrBevHoltSteepness,
     [](Model& m) -> clsDualval& { return *m.SRR()->BevHoltSteepness()->SSB0(); }},
    {kSteepness, srrBevHoltSteepness,
     [](Model& m) -> clsDualval& { return *m.SRR()->BevHoltSteepness()->Steepness(); }},
    {kSRRAlpha, srrRickerStandard,
     [](Model& m) -> clsDualval& { return *m.SRR()->RickerStandard()->Alpha(); }},
    {kSRRBeta, srrRickerStandard,
     [](Model& m) -> clsDualval& { return *m.SRR()->RickerStandard()->Beta(); }},
    {kR0, srrRickerMaximum,
     [](Model& m) -> clsDualval& { return *m.SRR()->RickerMaximum()->R0(); }},
    {kSSB0, srrRickerMaximum,
     [](Model& m) -> clsDualval& { return *m.SRR()->RickerMaximum()->SSB0(); }},
    {kMaximum, srrRickerMaximum,
     [](Model& m) -> clsDualval& { return *m.SRR()->RickerMaximum()->Maximum(); }},
    {kR0, srrConstantStandard, [](Model& m) -> clsDualval& { return *m.SRR()->Constant()->R0(); }},
    {kSSB0, srrConstantStandard,
     [](Model& m) -> clsDualval& { return *m.SRR()->Constant()->SSB0(); }}};

}  // namespace

void clsSimpleModel::LFRemoveRestoreUncertainty(bool Remove) {
  const SRRTypes relationship = SRR()->SRRType();
  for (const UncertainValue& entry : kUncertainValues) {
    if (entry.relationship && *entry.relationship != relationship) continue;
    lftrap::Run("SUB", "LFRemoveRestoreUncertainty", [&] {
      clsDualval& value = entry.value(*this);
      bool& saved = lfSavedUncertain_[entry.flag];
      if (Remove) {
        saved = value.UseUncertain();
        value.UseUncertain(false);
      } else {
        value.UseUncertain(saved);
      }
    });
  }
}
