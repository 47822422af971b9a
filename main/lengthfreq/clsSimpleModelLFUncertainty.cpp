#include <functional>
#include <memory>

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

using Parameter = std::function<const std::shared_ptr<clsDualval>&()>;

}  // namespace

void clsSimpleModel::LFRemoveRestoreUncertainty(bool Remove) {
  const auto visit = [&](SavedFlag flag, const Parameter& parameter) {
    lftrap::Run("SUB", "LFRemoveRestoreUncertainty", [&] {
      clsDualval& value = *parameter();
      bool& saved = lfSavedUncertain_[flag];
      if (Remove) {
        saved = value.UseUncertain();
        value.UseUncertain(false);
      } else {
        value.UseUncertain(saved);
      }
    });
  };
  visit(
      kLinfinity, [&]() -> auto& { return VonBertalanffy()->Linfinity(); });
  visit(
      kK, [&]() -> auto& { return VonBertalanffy()->K(); });
  visit(
      kT0, [&]() -> auto& { return VonBertalanffy()->T0(); });
  visit(
      kAlpha, [&]() -> auto& { return LengthWeight()->Alpha(); });
  visit(
      kBeta, [&]() -> auto& { return LengthWeight()->Beta(); });
  // Both methods, whichever is selected.
  visit(
      kFixedM, [&]() -> auto& { return NaturalMortality()->FixedNaturalMortality()->FixedM(); });
  visit(
      kTemperature, [&]() -> auto& {
        return NaturalMortality()->PaulyNaturalMortality()->Temperature();
      });
  visit(
      kLc, [&]() -> auto& { return AgesAndLengths()->Lc(); });
  visit(
      kTc, [&]() -> auto& { return AgesAndLengths()->Tc(); });
  visit(
      kLm, [&]() -> auto& { return AgesAndLengths()->Lm(); });
  visit(
      kTm, [&]() -> auto& { return AgesAndLengths()->Tm(); });
  clsSRR& srr = *SRR();
  switch (srr.SRRType()) {
    case srrBevHoltStandard:
      visit(
          kSRRAlpha, [&]() -> auto& { return srr.BevHoltStandard()->Alpha(); });
      visit(
          kSRRBeta, [&]() -> auto& { return srr.BevHoltStandard()->Beta(); });
      break;
    case srrBevHoltSteepness:
      visit(
          kR0, [&]() -> auto& { return srr.BevHoltSteepness()->R0(); });
      visit(
          kSSB0, [&]() -> auto& { return srr.BevHoltSteepness()->SSB0(); });
      visit(
          kSteepness, [&]() -> auto& { return srr.BevHoltSteepness()->Steepness(); });
      break;
    case srrRickerStandard:
      visit(
          kSRRAlpha, [&]() -> auto& { return srr.RickerStandard()->Alpha(); });
      visit(
          kSRRBeta, [&]() -> auto& { return srr.RickerStandard()->Beta(); });
      break;
    case srrRickerMaximum:
      visit(
          kR0, [&]() -> auto& { return srr.RickerMaximum()->R0(); });
      visit(
          kSSB0, [&]() -> auto& { return srr.RickerMaximum()->SSB0(); });
      visit(
          kMaximum, [&]() -> auto& { return srr.RickerMaximum()->Maximum(); });
      break;
    case srrConstantStandard:
      visit(
          kR0, [&]() -> auto& { return srr.Constant()->R0(); });
      visit(
          kSSB0, [&]() -> auto& { return srr.Constant()->SSB0(); });
      break;
    default:
      break;
  }
}
