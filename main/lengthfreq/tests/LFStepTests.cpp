#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "fishing/clsCovarGrowth.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "main/lengthfreq/LFStepRules.h"
#include "main/lengthfreq/tests/LFTestSupport.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "recruitment/SRRKinds.h"
#include "recruitment/clsBevHoltStandard.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsConstantStandard.h"
#include "recruitment/clsGenericSRR.h"
#include "recruitment/clsRickerMaximum.h"
#include "recruitment/clsRickerStandard.h"
#include "recruitment/clsSRR.h"
#include "stock/clsSeasons.h"

namespace {

using modUsefulFunctions::NextRandom;
using modUsefulFunctions::RestartRandom;

class LFSteps : public lftest::Run {
 protected:
  // NumDelts steps a year, fishing only in steps first to last; selectivity 1 above 1.01.
  void Seasons(long nd, long first, long last) {
    clsSeasons& seasons = *model_.Seasons();
    seasons.NumDelts(nd);
    seasons.StartFishing(first);
    seasons.EndFishing(last);
    model_.LengthFrequency()->Lc50(1);
    model_.LengthFrequency()->Lc75(1.0001);
  }
  // The first draw of the stream from the test's seed, which the step under test then takes.
  static double FirstDraw() {
    RestartRandom(lftest::kSeed);
    const double u = NextRandom();
    RestartRandom(lftest::kSeed);
    return u;
  }
};

TEST_F(LFSteps, NewbornCountsRecruitsAndFatesFollowTheirDraws) {
  // A cohort weight of 20.3: 21 fish only when u is below 0.3 in single precision.
  struct Newborn {
    double w, u;
    std::int64_t n;
  };
  for (const Newborn& c :
       {Newborn{20.3, 0.2, 21}, Newborn{20.3, 0.29999999, 21}, Newborn{20.3, 0.29999999999, 20},
        Newborn{20.3, 0.3, 20}, Newborn{20.3, 0.9, 20}, Newborn{20, 0, 20}, Newborn{0.5, 0.4, 1},
        Newborn{std::nan(""), 0, 0}}) {
    EXPECT_EQ(LFStepRules::NewbornCount(c.w, c.u), c.n) << c.w << " " << c.u;
  }
  // 125.5 recruits round to the even 126, leaving 878 places for survivors.
  EXPECT_EQ(LFStepRules::RecruitCount(1004, 1, 8), 126);
  EXPECT_EQ(LFStepRules::RecruitCount(1000, 1, 8), 125);
  // Survival 0.9, catch 0.05: above the survival a draw is a catch up to 0.95, else a death.
  struct Fate {
    double u;
    std::int32_t fate;
  };
  for (const Fate& c : {Fate{0.5, 1}, Fate{0.9, 1}, Fate{0.92, 3}, Fate{0.97, 2}}) {
    EXPECT_EQ(LFStepRules::Fate(c.u, 0.9, 0.05, 1), c.fate) << c.u;
  }
  EXPECT_FALSE(LFStepRules::DiesInBuild(0.29999999999, 0.3));  // equal in single precision
  EXPECT_TRUE(LFStepRules::DiesInBuild(0.31, 0.3));
}

TEST_F(LFSteps, BuildStepsLookAtTheSeasonOneStepAhead) {
  Seasons(4, 2, 2);
  const double M = 0.2, F = 0.6;
  const LFStepRules rules(*model_.Seasons(), *model_.LengthFrequency(), F, M);
  // Delt 1 is tested as step 2 (fishing), Delt 4 as step 1 and Delt 2 as step 3 (not).
  EXPECT_DOUBLE_EQ(rules.BuildSurvival(1, 10), std::exp(-(M + F) / 4));
  EXPECT_DOUBLE_EQ(rules.BuildSurvival(4, 10), std::exp(-M / 4));
  EXPECT_DOUBLE_EQ(rules.BuildSurvival(2, 10), std::exp(-M / 4));
  // In season the survival follows the selectivity at the step's mean length.
  const double half = model_.LengthFrequency()->Selectivity(1);
  EXPECT_DOUBLE_EQ(rules.BuildSurvival(1, 1), std::exp(-(M + half * F) / 4));

  // The member draws once: a heavy F kills at Delt 1, a light M spares at Delt 4.
  std::int32_t status = 1;
  model_.LFDiedinDelt(1, 10, 60, 0.0001, status);
  EXPECT_EQ(status, 2);
  status = 1;
  const double u = FirstDraw();
  model_.LFDiedinDelt(4, 10, 60, 0.0001, status);
  EXPECT_EQ(status, static_cast<float>(u) > static_cast<float>(std::exp(-0.0001 / 4)) ? 2 : 1);
  EXPECT_NE(NextRandom(), u);
}

TEST_F(LFSteps, YearStepsSurviveAndCatchByTheirSeason) {
  Seasons(12, 1, 6);
  const LFStepRules rules(*model_.Seasons(), *model_.LengthFrequency(), 0.6, 0.2);
  double Z = 0, PS = 0, PC = 0;
  rules.YearChances(3, 10, Z, PS, PC);
  EXPECT_DOUBLE_EQ(Z, 0.8);
  EXPECT_NEAR(PS, 0.9355, 5e-5);
  EXPECT_NEAR(PC, 0.0484, 5e-5);
  EXPECT_DOUBLE_EQ(PC, 0.75 * (1 - std::exp(-0.8 / 12)));
  rules.YearChances(7, 10, Z, PS, PC);  // out of season: M alone, no catch
  EXPECT_DOUBLE_EQ(Z, 0.2);
  EXPECT_DOUBLE_EQ(PS, std::exp(-0.2 / 12));
  EXPECT_EQ(PC, 0);

  std::int32_t status = 1;
  const double u = FirstDraw();
  model_.LFStatusInDelt(3, 10, 0.6, 0.2, status, Z);
  EXPECT_EQ(status, LFStepRules::Fate(u, std::exp(-0.8 / 12), 0.75 * (1 - std::exp(-0.8 / 12)), 1));
  EXPECT_DOUBLE_EQ(Z, 0.8);
}

TEST_F(LFSteps, ACaughtFishStandsAtItsMeanTimeOfDeath) {
  FishRecord fish;
  fish.Age = 3;
  fish.Linfinity = 30;
  fish.K = 0.2;
  fish.t0 = -0.5;
  fish.Alpha = 0.01;
  fish.Beta = 3;
  model_.LFMeanFishInDelt(fish, 0.8, 1);
  EXPECT_NEAR(fish.Age, 2.4340, 5e-5);
  EXPECT_DOUBLE_EQ(fish.Age, 2 + 1 / 0.8 - std::exp(-0.8) / (1 - std::exp(-0.8)));
  EXPECT_DOUBLE_EQ(fish.Length, 30 * (1 - std::exp(-0.2 * (fish.Age + 0.5))));
  EXPECT_DOUBLE_EQ(fish.Weight, 0.01 * std::pow(fish.Length, 3));
  // At 12 steps a year the death falls a little before the middle of the last twelfth.
  fish.Age = 3;
  model_.LFMeanFishInDelt(fish, 0.8, 12);
  EXPECT_NEAR(fish.Age, 2.957870, 5e-7);
  // A tiny Z: half a step. An age not past t0 has no length.
  fish.Age = 1;
  fish.t0 = 2;
  model_.LFMeanFishInDelt(fish, 1e-9, 4);
  EXPECT_DOUBLE_EQ(fish.Age, 1 - 0.25 + 0.125);
  EXPECT_EQ(fish.Length, 0);
  EXPECT_EQ(fish.Weight, 0);
}

TEST_F(LFSteps, AFishWithoutLengthAtBirthGrowsOnlyOnceItsAgePassesT0) {
  Seasons(4, 1, 4);
  clsVonBertalanffy& growth = *model_.LengthFrequency()->VonBertalanffy();
  growth.T0()->Value(0.5);
  FishRecord fish;
  model_.LFCreateFish(fish, false);
  EXPECT_EQ(fish.Age, 0);
  EXPECT_EQ(fish.t0, 0.5);
  EXPECT_EQ(fish.Length, 0);
  EXPECT_EQ(fish.Weight, 0);
  double mean = -1;
  for (double age : {0.25, 0.5}) {
    fish.Age = age;
    model_.LFUpdateFish(fish, mean);
    EXPECT_EQ(fish.Length, 0) << age;
    EXPECT_EQ(fish.Weight, 0) << age;
    EXPECT_EQ(mean, 0) << age;
  }
  fish.Age = 0.75;
  model_.LFUpdateFish(fish, mean);
  const double grown = fish.Linfinity * (1 - std::exp(-fish.K / 4));
  EXPECT_DOUBLE_EQ(fish.Length, grown);
  EXPECT_DOUBLE_EQ(mean, grown / 2);
  EXPECT_DOUBLE_EQ(fish.Weight, fish.Alpha * std::pow(grown, fish.Beta));
}

TEST_F(LFSteps, IdentifiersStartAtOneAndWrapAfterTheLast) {
  FishRecord fish;
  model_.LFCreateFish(fish, true);
  EXPECT_EQ(fish.ID, 0);  // a reset makes no fish
  model_.LFCreateFish(fish, false);
  EXPECT_EQ(fish.ID, 1);
  EXPECT_NEAR(fish.Linfinity, 30, 6);  // drawn from the settings' own growth
  model_.LFFishCounter(2147483645);
  model_.LFCreateFish(fish, false);
  EXPECT_EQ(fish.ID, 2147483646);
  model_.LFCreateFish(fish, false);
  EXPECT_EQ(fish.ID, 1);
}

TEST_F(LFSteps, AFishWhoseCovarianceDrawIsRefusedTakesTheMeans) {
  clsLengthFrequency& settings = *model_.LengthFrequency();
  settings.UseCovariance(true);
  clsCovarGrowth& covar = *settings.CovarGrowth();
  // A = ln(Linfinity - C), B = ln K, C the length at age 0.
  covar.MeanGPars(1, std::log(40.0));
  covar.MeanGPars(2, std::log(0.25));
  covar.MeanGPars(3, 2.0);
  for (long col = 1; col <= 3; ++col) {
    for (long row = 1; row <= 3; ++row) covar.CovarGrowth(col, row, col == row ? 0.01 : 0);
  }
  FishRecord fish;
  model_.LFCreateFish(fish, false);
  EXPECT_NE(fish.Linfinity, 42);  // drawn
  // The entries are cleared: no draw from the factor they left, and no value of the fish before.
  covar.SetNothingEntered();
  model_.LFCreateFish(fish, false);
  EXPECT_DOUBLE_EQ(fish.Linfinity, 42);
  EXPECT_DOUBLE_EQ(fish.K, 0.25);
  EXPECT_DOUBLE_EQ(fish.t0, (std::log(40.0) - std::log(42.0)) / 0.25);
  EXPECT_EQ(log_.Count("Covariance parameters are incomplete: Linfinity, K and T0 taken at the "
                       "means in SUB GenerateParameters of clsCovarGrowth (Tolvane.dll)"),
            1u);
}

class LFUncertainty : public ::testing::Test {
 protected:
  void SetUp() override { modeltest::Consistent(model_); }
  bool Uncertain(const std::shared_ptr<clsDualval>& value) { return value->UseUncertain(); }
  mgmttest::Log log_;
  clsSimpleModel model_;
};

TEST_F(LFUncertainty, RemovingSavesEachFlagAndRestoringPutsItBack) {
  clsVonBertalanffy& growth = *model_.VonBertalanffy();
  growth.Linfinity()->UseUncertain(false);
  growth.K()->UseUncertain(true);
  clsNaturalMortality& mortality = *model_.NaturalMortality();
  mortality.FixedNaturalMortality()->FixedM()->UseUncertain(true);
  mortality.PaulyNaturalMortality()->Temperature()->UseUncertain(true);  // not the method in use
  clsSRR& srr = *model_.SRR();
  srr.BevHoltSteepness()->Steepness()->UseUncertain(true);
  srr.RickerMaximum()->R0()->UseUncertain(true);  // not the relationship in use
  ASSERT_EQ(srr.SRRType(), srrBevHoltSteepness);
  ASSERT_TRUE(Uncertain(srr.BevHoltSteepness()->R0()));

  model_.LFRemoveRestoreUncertainty(true);
  for (const auto* value :
       {&growth.Linfinity(), &growth.K(), &mortality.FixedNaturalMortality()->FixedM(),
        &mortality.PaulyNaturalMortality()->Temperature(), &srr.BevHoltSteepness()->R0(),
        &srr.BevHoltSteepness()->Steepness()}) {
    EXPECT_FALSE(Uncertain(*value));
  }
  EXPECT_TRUE(Uncertain(srr.RickerMaximum()->R0()));

  model_.LFRemoveRestoreUncertainty(false);
  EXPECT_FALSE(Uncertain(growth.Linfinity()));
  EXPECT_TRUE(Uncertain(growth.K()));
  EXPECT_TRUE(Uncertain(mortality.FixedNaturalMortality()->FixedM()));
  EXPECT_TRUE(Uncertain(mortality.PaulyNaturalMortality()->Temperature()));
  EXPECT_TRUE(Uncertain(srr.BevHoltSteepness()->R0()));
  EXPECT_TRUE(Uncertain(srr.BevHoltSteepness()->Steepness()));
  EXPECT_TRUE(Uncertain(srr.RickerMaximum()->R0()));
  EXPECT_EQ(log_.Text(), "");
}

// Which values each relationship holds exact. Each value is the only uncertain one in its turn, so
// that a value missed, a relationship's value taken under another, or two values that save into
// one flag show.
TEST_F(LFUncertainty, EachRelationshipHoldsExactTheGrowthValuesAndItsOwn) {
  using Values = std::vector<clsDualval*>;
  clsVonBertalanffy& growth = *model_.VonBertalanffy();
  clsLengthWeight& weight = *model_.LengthWeight();
  clsAgesAndLengths& ages = *model_.AgesAndLengths();
  clsNaturalMortality& mortality = *model_.NaturalMortality();
  const Values always = {growth.Linfinity().get(),
                         growth.K().get(),
                         growth.T0().get(),
                         weight.Alpha().get(),
                         weight.Beta().get(),
                         mortality.FixedNaturalMortality()->FixedM().get(),
                         mortality.PaulyNaturalMortality()->Temperature().get(),
                         ages.Lc().get(),
                         ages.Tc().get(),
                         ages.Lm().get(),
                         ages.Tm().get()};
  clsSRR& srr = *model_.SRR();
  const std::vector<std::pair<SRRTypes, Values>> relationships = {
      {srrNone, {}},
      {srrBevHoltStandard,
       {srr.BevHoltStandard()->Alpha().get(), srr.BevHoltStandard()->Beta().get()}},
      {srrBevHoltSteepness,
       {srr.BevHoltSteepness()->R0().get(), srr.BevHoltSteepness()->SSB0().get(),
        srr.BevHoltSteepness()->Steepness().get()}},
      {srrRickerStandard,
       {srr.RickerStandard()->Alpha().get(), srr.RickerStandard()->Beta().get()}},
      {srrRickerMaximum,
       {srr.RickerMaximum()->R0().get(), srr.RickerMaximum()->SSB0().get(),
        srr.RickerMaximum()->Maximum().get()}},
      {srrConstantStandard, {srr.Constant()->R0().get(), srr.Constant()->SSB0().get()}}};
  Values every = always;
  for (const auto& [type, own] : relationships) every.insert(every.end(), own.begin(), own.end());
  every.push_back(srr.BevHoltStandard()->R0().get());  // no relationship's own
  const auto uncertainOnly = [&](const clsDualval* chosen) {
    for (clsDualval* value : every) value->UseUncertain(value == chosen);
  };

  for (const auto& [type, own] : relationships) {
    srr.SRRType(type);
    Values heldExact = always;
    heldExact.insert(heldExact.end(), own.begin(), own.end());
    for (clsDualval* chosen : every) {
      SCOPED_TRACE(testing::Message()
                   << "relationship " << type << ", value "
                   << (std::find(every.begin(), every.end(), chosen) - every.begin()));
      uncertainOnly(chosen);
      model_.LFRemoveRestoreUncertainty(true);
      const bool held = std::find(heldExact.begin(), heldExact.end(), chosen) != heldExact.end();
      EXPECT_EQ(chosen->UseUncertain(), !held);
      model_.LFRemoveRestoreUncertainty(false);
      for (clsDualval* value : every) EXPECT_EQ(value->UseUncertain(), value == chosen);
    }
  }
  EXPECT_EQ(log_.Text(), "");
}

// Every kind's uncertain values have a flag of their own name to be saved in.
TEST_F(LFUncertainty, EveryKindsUncertainValuesAreHeldExactAndRestored) {
  clsSRR& srr = *model_.SRR();
  for (const srr::Kind& kind : srr::Kinds()) {
    srr.SRRType(kind.type);
    const SRRValues values = srr.Relationship(kind.type)->UncertainValues();
    for (const SRRValue& value : values) value.value->UseUncertain(true);
    model_.LFRemoveRestoreUncertainty(true);
    for (const SRRValue& value : values) EXPECT_FALSE(Uncertain(value.value)) << kind.block;
    model_.LFRemoveRestoreUncertainty(false);
    for (const SRRValue& value : values) EXPECT_TRUE(Uncertain(value.value)) << kind.block;
  }
  EXPECT_EQ(log_.Text(), "");
}

TEST_F(LFUncertainty, WithoutARelationshipNoneIsTouched) {
  clsSRR& srr = *model_.SRR();
  srr.SRRType(srrNone);
  model_.LFRemoveRestoreUncertainty(true);
  EXPECT_TRUE(Uncertain(srr.BevHoltSteepness()->R0()));
  EXPECT_FALSE(Uncertain(model_.VonBertalanffy()->K()));
}

TEST_F(LFUncertainty, RestoringWithoutARemovalOrAfterTwoLeavesEverythingExact) {
  clsVonBertalanffy& growth = *model_.VonBertalanffy();
  clsSRR& srr = *model_.SRR();
  ASSERT_TRUE(Uncertain(growth.K()));
  model_.LFRemoveRestoreUncertainty(false);
  EXPECT_FALSE(Uncertain(growth.K()));
  EXPECT_FALSE(Uncertain(srr.BevHoltSteepness()->R0()));

  clsSimpleModel twice;
  modeltest::Consistent(twice);
  twice.LFRemoveRestoreUncertainty(true);
  twice.LFRemoveRestoreUncertainty(true);
  twice.LFRemoveRestoreUncertainty(false);
  EXPECT_FALSE(Uncertain(twice.VonBertalanffy()->K()));
  EXPECT_FALSE(Uncertain(twice.SRR()->BevHoltSteepness()->R0()));
}

}  // namespace
