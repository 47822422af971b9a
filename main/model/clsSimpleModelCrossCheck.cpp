#include <cmath>
#include <functional>
#include <initializer_list>

#include "equilibrium/clsFishery.h"
#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/model/CrossCheckDialog.h"
#include "main/model/Orvanta.h"
#include "main/model/clsPercentLinfinity.h"
#include "main/model/clsSimpleModel.h"
#include "mortality/clsNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "parameters/clsRandSeed.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "stock/clsSeasons.h"

void clsSimpleModel::ParameterStatus(StatusArray& blnInconsistencies) {
  const errors::TrapSite site{"SUB", "ParameterStatus", "clsSimpleModel", orvanta::kDeliverable};
  StatusArray& item = blnInconsistencies;
  item.fill(false);
  // A check whose evaluation fails raises nothing; the next check runs.
  const auto check = [&](int number, const std::function<bool()>& raised) {
    errors::RunTrapped(site, [&] {
      if (raised()) item[static_cast<std::size_t>(number)] = true;
    });
  };
  const auto anyRaised = [&] {
    for (int i = kFirstWarning; i <= kLastWarning; ++i) {
      if (item[static_cast<std::size_t>(i)]) return true;
    }
    return false;
  };
  const auto missing = [&](std::initializer_list<int> components) {
    for (const int number : components) {
      if (item[static_cast<std::size_t>(number)]) return true;
    }
    return false;
  };
  // A check runs only while every component it reads is entered: a value that is missing means
  // nothing. A missing component that feeds no check (the fishery's description, the seed)
  // switches none off.
  const auto checkWith = [&](std::initializer_list<int> components, int number,
                             const std::function<bool()>& raised) {
    if (!missing(components)) check(number, raised);
  };
  constexpr int kGrowth = 25, kWeight = 26, kMortality = 27, kAges = 28, kSeasons = 29, kSRR = 30,
                kSimulations = 31, kPercent = 32;

  check(26, [&] { return !LengthWeight()->AllPropertiesEntered(); });
  check(28, [&] { return !AgesAndLengths()->AllPropertiesEntered(); });
  check(25, [&] { return !VonBertalanffy()->AllPropertiesEntered(); });
  check(27, [&] { return !NaturalMortality()->AllPropertiesEntered(); });
  check(29, [&] { return !Seasons()->AllPropertiesEntered(); });
  check(30, [&] { return !SRR()->AllPropertiesEntered(); });
  check(33, [&] { return !RandSeed()->AllPropertiesEntered(); });
  check(31, [&] { return !NumSimulations()->AllPropertiesEntered(); });
  check(32, [&] { return !PercentLinfinity()->AllPropertiesEntered(); });
  check(24, [&] { return !Fishery()->AllPropertiesEntered(); });

  checkWith({kPercent}, 34, [&] { return PercentLinfinity()->Value() > 95; });
  checkWith({kPercent}, 35, [&] { return PercentLinfinity()->Value() < 50; });
  double p = 0;
  errors::RunTrapped(
      site, [&] { p = (item[34] || item[35]) ? 0.95 : PercentLinfinity()->Value() / 100.0; });
  checkWith({kSimulations}, 37, [&] { return NumSimulations()->Value() > 10000; });
  checkWith({kSimulations}, 36, [&] { return NumSimulations()->Value() < 1; });

  // The ages at maturity and capture, entered as lengths, are ages through the growth curve.
  if (!missing({kGrowth, kMortality, kAges})) {
    bool maxAgeChanged = false;
    errors::RunTrapped(site, [&] { maximumAge_ = MaxAge(*NaturalMortality(), &maxAgeChanged); });
    item[3] = maxAgeChanged;
  }

  clsAgesAndLengths& ages = *AgesAndLengths();
  const auto linf = [&] { return VonBertalanffy()->Linfinity()->Mean(); };
  long capture = 0;
  errors::RunTrapped(site, [&] { capture = ages.CaptureAgeOrLength(); });
  if (capture == alEnterAge) {
    checkWith({kAges}, 10, [&] { return ages.Tc()->Mean() > 50; });
  } else if (capture == alEnterLength) {
    checkWith({kAges}, 8, [&] { return ages.Lc()->Mean() > 3500; });
    checkWith({kAges, kGrowth, kPercent}, 5, [&] { return p * linf() < ages.Lc()->Mean(); });
  }
  long maturity = 0;
  errors::RunTrapped(site, [&] { maturity = ages.MaturityAgeOrLength(); });
  if (maturity == alEnterAge) {
    checkWith({kAges}, 11, [&] { return ages.Tm()->Mean() > 50; });
  } else if (maturity == alEnterLength) {
    checkWith({kAges}, 9, [&] { return ages.Lm()->Mean() > 3500; });
    checkWith({kAges, kGrowth, kPercent}, 4, [&] { return p * linf() < ages.Lm()->Mean(); });
  }

  clsVonBertalanffy& growth = *VonBertalanffy();
  checkWith({kGrowth}, 16, [&] { return linf() > 3500; });
  checkWith({kGrowth}, 17, [&] { return linf() < 1; });
  checkWith({kGrowth}, 19, [&] { return growth.K()->Mean() < 0.01; });
  checkWith({kGrowth}, 18, [&] { return growth.K()->Mean() > 25; });
  checkWith({kGrowth}, 21, [&] { return growth.T0()->Mean() < -20; });
  checkWith({kGrowth}, 20, [&] { return growth.T0()->Mean() > 10; });

  if (!missing({kGrowth, kMortality})) {
    // Without a K the ratio keeps its start value 0, which reads as too low.
    double ratio = 0;
    errors::RunTrapped(site, [&] {
      const double m = NaturalMortality()->Mortality();
      const double k = growth.K()->Mean();
      if (k == 0) throw RaisedError(11, "Division by zero");
      ratio = m / k;
    });
    check(6, [&] { return ratio > 20; });
    check(7, [&] { return ratio < 0.2; });
  }

  clsLengthWeight& weight = *LengthWeight();
  checkWith({kWeight}, 12, [&] { return weight.Alpha()->Mean() < 0.00001; });
  checkWith({kWeight}, 13, [&] { return weight.Alpha()->Mean() > 0.5; });
  checkWith({kWeight}, 14, [&] { return weight.Beta()->Mean() < 2; });
  checkWith({kWeight}, 15, [&] { return weight.Beta()->Mean() > 4; });

  checkWith({kMortality}, 22, [&] { return NaturalMortality()->Mortality() > 15; });
  // A rate of 0 or less, or none at all, is as unusable as a low one.
  checkWith({kMortality}, 23, [&] {
    const double m = NaturalMortality()->Mortality();
    return m < 0.02 || !std::isfinite(m);
  });

  // The unexploited equilibrium reads the whole stock: it is sought only when every stock
  // component is entered and lies inside its ranges.
  bool stockInRange = !missing({kGrowth, kWeight, kMortality, kAges, kSeasons, kSRR});
  for (int i = 3; i <= 23; ++i) stockInRange = stockInRange && !item[static_cast<std::size_t>(i)];
  if (stockInRange) {
    errors::RunTrapped(site, [&] {
      if (!UnexploitedEquilibriumPossible()) item[38] = true;
    });
  }
  item[1] = !anyRaised();
}

std::int32_t clsSimpleModel::CrossCheckParameters() { return CrossCheck(false); }

std::int32_t clsSimpleModel::CrossCheckParameters(bool /*ShowIgnore*/) { return CrossCheck(true); }

std::int32_t clsSimpleModel::CrossCheck(bool alwaysShow) {
  const errors::TrapSite site{"FUNCTION", "CrossCheckParameters", "clsSimpleModel",
                              orvanta::kDeliverable};
  std::int32_t code = 0;
  std::unique_ptr<CrossCheckDialog> dialog;
  errors::RunTrapped(site, [&] {
    dialog = NewCrossCheckDialog();
    dialog->mobjTempModel(*this);
  });
  if (!dialog) return code;
  for (int i = kFirstWarning; i <= kLastWarning; ++i) {
    errors::RunTrapped(site, [&] { dialog->HeedWarnings(i, HeedWarning(i)); });
  }
  errors::RunTrapped(site, [&] { code = dialog->CheckParameters(); });
  if (!alwaysShow && code != kHeededWarning) return code;

  errors::RunTrapped(site, [&] { dialog->LoadListBox(); });
  errors::RunTrapped(site, [&] { dialog->ShowModal(); });
  bool ok = false;
  errors::RunTrapped(site, [&] { ok = dialog->mblnOK(); });
  if (ok) {
    errors::RunTrapped(site, [&] { code = dialog->CheckParameters(); });
    for (int i = kFirstWarning; i <= kLastWarning; ++i) {
      errors::RunTrapped(
          site, [&] { heedWarnings_[static_cast<std::size_t>(i)] = dialog->HeedWarnings(i); });
    }
  } else {
    code = kCheckCancelled;
  }
  errors::RunTrapped(site, [&] { dialog->Hide(); });
  // Values changed through the dialog stay changed, whichever way it was left.
  changeCount_ += dialog->RemediesAltered();
  return code;
}
