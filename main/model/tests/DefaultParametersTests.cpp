/*
 * Checks what DefaultParameters leaves on a bare model. Each dual value is checked for its mean
 * and uncertain flag, plus distribution, CV and range where the scenario gives them. Enums, flags,
 * counts and reals are compared as doubles through Setting, and the fishing schedules are
 * flattened to year/F pairs. A second test checks that the scenario is complete and that Linfinity
 * is one shared object, and that Lc75 was computed once at the time of the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "equilibrium/clsEquilibrium.h"
#include "equilibrium/clsYPRReferencePoints.h"
#include "equilibrium/clsYieldReferencePoints.h"
#include "fishing/clsLengthFrequency.h"
#include "fishing/clsTransientFishing.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/model/clsPercentLinfinity.h"
#include "main/model/tests/ModelTestSupport.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "parameters/clsRandSeed.h"
#include "recruitment/clsBevHoltStandard.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsConstantStandard.h"
#include "recruitment/clsRickerMaximum.h"
#include "recruitment/clsRickerStandard.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "stock/clsSeasons.h"

namespace {

// A setting of the scenario and its value, compared as reals whatever their types.
struct Setting {
  // Converting both sides to double lets enums, bools, integers and reals sit in one table and be
  // compared with EXPECT_DOUBLE_EQ.
  template <typename Actual, typename Expected>
  Setting(const char* name, Actual value, Expected wanted)
      : what(name), actual(static_cast<double>(value)), expected(static_cast<double>(wanted)) {}
  const char* what;
  double actual, expected;
};

// A schedule's rows in order, each year followed by its F.
template <typename Schedule>
std::vector<double> YearsAndF(const Schedule& schedule) {
  std::vector<double> rows;
  for (long row = 0; row < schedule.NumPairs(); ++row) {
    rows.push_back(schedule.FData(0, row));
    rows.push_back(schedule.FData(1, row));
  }
  return rows;
}

// Every exact-or-uncertain value: a distribution, CV and range only where the scenario gives them.
TEST(DefaultParameters, SetEveryValueOfTheScenario) {
  clsSimpleModel model;
  model.DefaultParameters();
  clsSRR& srr = *model.SRR();
  clsVonBertalanffy& growth = *model.VonBertalanffy();
  clsAgesAndLengths& ages = *model.AgesAndLengths();
  clsLengthWeight& weight = *model.LengthWeight();
  clsNaturalMortality& mortality = *model.NaturalMortality();
  // kExact means UseUncertain() is false. Such values still carry a distribution, CV and range;
  // T0, for instance, is exact but Normal with CV 0.2.
  constexpr bool kExact = false;
  constexpr bool kUncertain = true;
  // An empty distribution skips both the distribution and the CV checks for that row.
  const std::optional<DistributionTypeEnum> none;
  const struct {
    const char* what;
    std::shared_ptr<clsDualval> value;
    double mean;
    bool uncertain;
    std::optional<DistributionTypeEnum> distribution;
    double cv;
    std::optional<double> range;
  } values[] = {
      {"steepness R0", srr.BevHoltSteepness()->R0(), 25000000, kUncertain, uncDTLognormal, 0.2, {}},
      {"Steepness", srr.BevHoltSteepness()->Steepness(), 0.75, kExact, none, 0, {}},
      {"Beverton-Holt Alpha", srr.BevHoltStandard()->Alpha(), 1000000, kExact, none, 0, {}},
      {"Beverton-Holt Beta", srr.BevHoltStandard()->Beta(), 1000, kExact, none, 0, {}},
      {"Ricker maximum R0", srr.RickerMaximum()->R0(), 1000, kExact, none, 0, {}},
      {"Maximum", srr.RickerMaximum()->Maximum(), 0.7, kExact, none, 0, {}},
      {"Ricker Alpha", srr.RickerStandard()->Alpha(), 10000, kExact, none, 0, {}},
      {"Ricker Beta", srr.RickerStandard()->Beta(), 0.001, kExact, none, 0, {}},
      {"constant R0", srr.Constant()->R0(), 1000, kExact, none, 0, {}},
      {"constant SSB0", srr.Constant()->SSB0(), 1000, kExact, none, 0, {}},
      {"Linfinity", growth.Linfinity(), 30, kUncertain, uncDTUniform, 0.1, 6},
      {"K", growth.K(), 0.08, kUncertain, uncDTLognormal, 0.1, 0.2},
      {"T0", growth.T0(), -1, kExact, uncDTNormal, 0.2, 0.5},
      {"Temperature", mortality.PaulyNaturalMortality()->Temperature(), 5, kExact, uncDTUniform,
       0.2, 4},
      {"FixedM", mortality.FixedNaturalMortality()->FixedM(), 0.065, kUncertain, uncDTLognormal,
       0.3, 0.03},
      {"Lm", ages.Lm(), 22, kExact, uncDTUniform, 0.2, 5},
      {"Tm", ages.Tm(), 24, kExact, uncDTNormal, 0.2, 10},
      {"Lc", ages.Lc(), 22, kExact, uncDTUniform, 0.1, 5},
      {"Tc", ages.Tc(), 24, kExact, uncDTLognormal, 0.2, 5},
      {"length-weight Alpha", weight.Alpha(), 0.0921, kExact, uncDTLognormal, 0.1, 0.04},
      {"length-weight Beta", weight.Beta(), 2.71, kExact, uncDTUniform, 0.1, 0.6},
  };
  // Means and flags are compared exactly, so the defaults must be stored bit for bit.
  for (const auto& v : values) {
    EXPECT_EQ(v.value->Mean(), v.mean) << v.what;
    EXPECT_EQ(v.value->UseUncertain(), v.uncertain) << v.what;
    if (v.distribution) {
      EXPECT_EQ(v.value->DistributionType(), *v.distribution) << v.what;
      EXPECT_EQ(v.value->CV(), v.cv) << v.what;
    }
    // A row with no range, such as steepness R0, leaves the range unchecked.
    if (v.range) {
      EXPECT_EQ(v.value->Range(), *v.range) << v.what;
    }
  }
  // Both mortality inputs also get their display names.
  EXPECT_EQ(mortality.PaulyNaturalMortality()->Temperature()->Name(), "Temperature");
  EXPECT_EQ(mortality.FixedNaturalMortality()->FixedM()->Name(), "Natural mortality rate");

  const clsSeasons& seasons = *model.Seasons();
  const clsTransientFishing& transient = *model.TransientFishing();
  const clsEquilibrium& yieldRange = *model.EqmYield();
  const clsEquilibrium& perRecruitRange = *model.EqmYieldPerRecruit();
  const clsYPRReferencePoints& ypr = *model.YPRReferencePoints();
  const clsYieldReferencePoints& yield = *model.YieldReferencePoints();
  clsLengthFrequency& lf = *model.LengthFrequency();
  const Setting settings[] = {
      {"SRRType", srr.SRRType(), srrBevHoltSteepness},
      {"RecruitmentCV", srr.RecruitmentCV(), 0.3},
      {"steepness SSB0orR0", srr.BevHoltSteepness()->SSB0orR0(), srEnterR0},
      {"Ricker maximum SSB0orR0", srr.RickerMaximum()->SSB0orR0(), srEnterR0},
      {"constant SSB0orR0", srr.Constant()->SSB0orR0(), srEnterR0},
      {"MortalityType", mortality.MortalityType(), mrtMTFixed},
      {"CaptureAgeOrLength", ages.CaptureAgeOrLength(), alEnterAge},
      {"MaturityAgeOrLength", ages.MaturityAgeOrLength(), alEnterAge},
      {"NumDelts", seasons.NumDelts(), 1},
      {"StartFishing", seasons.StartFishing(), 1},
      {"EndFishing", seasons.EndFishing(), 1},
      {"StartSpawn", seasons.StartSpawn(), 1},
      {"EndSpawn", seasons.EndSpawn(), 1},
      {"AutoUpdateSeasons", seasons.AutoUpdateSeasons(), 1},
      {"FixedSeed", model.RandSeed()->FixedSeed(), 100},
      {"UseFixedSeed", model.RandSeed()->UseFixedSeed(), false},
      {"projection StartF", transient.StartF(), 0},
      {"projection NumYears", transient.NumYears(), 20},
      {"yield StartF", yieldRange.StartF(), 0},
      {"yield StepF", yieldRange.StepF(), 0.02},
      {"yield EndF", yieldRange.EndF(), 0.5},
      {"per-recruit StartF", perRecruitRange.StartF(), 0},
      {"per-recruit StepF", perRecruitRange.StepF(), 0.02},
      {"per-recruit EndF", perRecruitRange.EndF(), 0.5},
      {"DoF0pt1", ypr.DoF0pt1(), true},
      {"DoF0ptX", ypr.DoF0ptX(), true},
      {"DoMaximumYPR", ypr.DoMaximumYPR(), true},
      {"Value0ptX", ypr.Value0ptX(), 0.2},
      {"per-recruit DoSSBTarget", ypr.DoSSBTarget(), true},
      {"per-recruit SSBTarget", ypr.SSBTarget(), 0.2},
      {"per-recruit DoFishableBiomassTarget", ypr.DoFishableBiomassTarget(), true},
      {"per-recruit FishableBiomassTarget", ypr.FishableBiomassTarget(), 0.5},
      {"per-recruit DoTotalBiomassTarget", ypr.DoTotalBiomassTarget(), true},
      {"per-recruit TotalBiomassTarget", ypr.TotalBiomassTarget(), 0.65},
      {"DoMSY", yield.DoMSY(), true},
      {"yield DoSSBTarget", yield.DoSSBTarget(), true},
      {"yield DoFishableBiomassTarget", yield.DoFishableBiomassTarget(), true},
      {"yield DoTotalBiomassTarget", yield.DoTotalBiomassTarget(), true},
      {"yield SSBTarget", yield.SSBTarget(), 0.2},
      {"yield FishableBiomassTarget", yield.FishableBiomassTarget(), 0.5},
      {"yield TotalBiomassTarget", yield.TotalBiomassTarget(), 0.65},
      {"NumSimulations", model.NumSimulations()->Value(), 100},
      {"PercentLinfinity", model.PercentLinfinity()->Value(), 95},
      {"length-frequency StartF", lf.StartF(), 0.25},
      {"length-frequency NumYears", lf.NumYears(), 20},
      {"MaxFish", lf.MaxFish(), 10000},
      {"StartSample", lf.StartSample(), 1},
      {"EndSample", lf.EndSample(), 1},
      {"SampleSize", lf.SampleSize(), 400},
      {"LFMin", lf.LFMin(), 0},
      {"LFMax", lf.LFMax(), 100},
      {"LFStep", lf.LFStep(), 1},
      {"Lc75", lf.Lc75(), 27},
  };
  // Uses EXPECT_DOUBLE_EQ, so reals such as 0.02 match within a few ulps rather than exactly.
  for (const auto& setting : settings) {
    EXPECT_DOUBLE_EQ(setting.actual, setting.expected) << setting.what;
  }
  // The projection and length-frequency schedules each hold three year/F pairs, in order.
  EXPECT_EQ(YearsAndF(transient), (std::vector<double>{1, 0.4, 10, 0.1, 15, 0.9}));
  EXPECT_EQ(YearsAndF(lf), (std::vector<double>{1, 0.2, 10, 0.35, 15, 0.7}));
}

TEST(DefaultParameters, GiveACompleteScenarioWithSharedGrowthValues) {
  clsSimpleModel model;
  // The model was never cleared or linked, so DefaultParameters must build whatever it needs from
  // scratch.
  model.DefaultParameters();  // on a model that was never cleared or linked
  // Species and description are set before the completeness check, so the fishery part counts as
  // entered.
  model.Fishery()->Species("Cod");
  model.Fishery()->Description("Trawl");
  EXPECT_TRUE(model.AllPropertiesEntered());

  clsDualval& linfinity = *model.VonBertalanffy()->Linfinity();
  // Pauly's mortality holds the very same Linfinity object as growth, not a copy; the pointers are
  // compared.
  EXPECT_EQ(model.NaturalMortality()->PaulyNaturalMortality()->Linfinity().get(), &linfinity);
  // With capture entered as an age, the age at capture is the Tc mean of 24.
  EXPECT_EQ(model.AgesAndLengths()->AgeAtCapture(), 24);
  EXPECT_EQ(model.EqmYield()->Name(), "Yield");
  EXPECT_EQ(model.EqmYieldPerRecruit()->Name(), "Yield-per-recruit");

  clsLengthFrequency& lf = *model.LengthFrequency();
  EXPECT_DOUBLE_EQ(lf.Lc75(), 27);
  // Lc75 took the mean at the moment of the call only.
  linfinity.Mean(50);
  EXPECT_DOUBLE_EQ(lf.Lc75(), 27);
  // The new mean of 50 shows through Pauly's reference to the shared object, while Lc75 keeps 27.
  EXPECT_EQ(model.NaturalMortality()->PaulyNaturalMortality()->Linfinity()->Mean(), 50);

  // The oldest age follows the drawn mortality: beyond the ages of maturity and capture.
  EXPECT_GT(model.MaximumAge(), 25);
}

}  // namespace
