/*
 * Checks PopulationModel's equilibrium calculations against one another on small test stocks.
 * Equilibrium yield and SSB divided by recruitment must match the per-recruit values. Constant
 * recruitment must hold at every F. The tests also cover zeroed outputs where an F has no
 * equilibrium, SSB0 derived from R0, a stock with no stock-recruitment relationship, and yield per
 * recruit at F = 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "main/engine/PopulationModel.h"
#include "main/engine/tests/EngineFixture.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "testsupport/Seams.h"

namespace {

using enginetest::Stock;

TEST(Equilibrium, YieldPerRecruitIsEquilibriumYieldOverRecruitment) {
  Stock stock;
  stock.UseSteepness(0.7, 1e6);
  stock.maximumAge = 12;
  auto values = stock.Take();
  engine::PopulationModel model(values);
  clsStockState zero;
  ASSERT_TRUE(model.EquilNoFishing(stock.srr, zero));
  values = stock.Take();  // now holding the derived SSB0
  engine::PopulationModel derived(values);
  for (double F : {0.05, 0.2, 0.4}) {
    double ssb = 0, r = 0, ssbPerRecruit = 0;
    const double yield = derived.CalculateEquilibrium(F, ssb, r);
    ASSERT_GT(r, 0) << F;
    const double ypr = derived.YieldPerRecruit(F, &ssbPerRecruit);
    // Equilibrium yield and SSB scale with recruitment, so dividing by r must give the per-recruit
    // values to within rounding.
    EXPECT_NEAR(yield / r, ypr, ypr * 1e-12) << F;
    EXPECT_NEAR(ssb / r, ssbPerRecruit, ssbPerRecruit * 1e-9) << F;
  }
}

TEST(Equilibrium, ConstantRecruitmentAtEveryF) {
  Stock stock;
  stock.UseConstant(5e5);
  auto values = stock.Take();
  engine::PopulationModel model(values);
  clsStockState zero;
  double recruitment = 0;
  ASSERT_TRUE(model.EquilNoFishing(zero, nullptr, nullptr, nullptr, &recruitment));
  // The recruitment reported here is R0 divided by one million: 5e5 gives 0.5, just as 2e6 gives 2
  // in the SSB0 test.
  EXPECT_DOUBLE_EQ(recruitment, 0.5);
  for (double F : {0.0, 0.3, 2.0, 50.0}) {
    double ssb = 0, r = 0;
    const double yield = model.CalculateEquilibrium(F, ssb, r);
    // Constant recruitment does not depend on F, so r stays at R0 even at F = 50.
    EXPECT_EQ(r, 5e5) << F;
    const double ypr = model.YieldPerRecruit(F);
    EXPECT_NEAR(yield, 5e5 * ypr, 5e5 * ypr * 1e-12) << F;
  }
}

TEST(Equilibrium, NoEquilibriumAtHighF) {
  Stock stock;
  stock.UseSteepness(0.4, 1e6);
  auto values = stock.Take();
  engine::PopulationModel model(values);
  clsStockState zero;
  ASSERT_TRUE(model.EquilNoFishing(zero));
  clsStockState stock99;
  stock99.MaxAge(7);
  stock99.SSB(42);
  clsCatchRecord catches;
  double ssb = -1, r = -1;
  EXPECT_EQ(model.CalculateEquilibrium(20, ssb, r, &stock99, &catches), 0);
  EXPECT_EQ(ssb, 0);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(stock99.MaxAge(), 7);  // no state handed back
  EXPECT_EQ(stock99.SSB(), 42);
  double yield = -1, fishable = -1, total = -1;
  // EqmYieldvF must zero all five outputs at this F as well, so the five values, each starting at
  // -1, must sum to 0.
  model.EqmYieldvF(20, yield, r, ssb, &fishable, &total);
  EXPECT_EQ(yield + r + ssb + fishable + total, 0);
}

TEST(Equilibrium, EquilNoFishingDerivesSSB0FromR0) {
  Stock stock;
  stock.UseSteepness(0.75, 2e6);
  auto values = stock.Take();
  engine::PopulationModel model(values);
  clsStockState zero;
  double ssb = 0, fishable = 0, total = 0, recruitment = 0;
  ASSERT_TRUE(model.EquilNoFishing(stock.srr, zero, &ssb, &fishable, &total, &recruitment));
  EXPECT_EQ(recruitment, 2);
  clsStockState perRecruit;
  ASSERT_TRUE(model.InitStockStateAtZero(1000, perRecruit));
  const double ssb0 = stock.srr.SSB0();
  // The state built for 1000 recruits gives SSB per recruit, which is then scaled by R0.
  EXPECT_NEAR(ssb0, 2e6 * perRecruit.SSB() / 1000, ssb0 * 1e-12);
  EXPECT_NEAR(ssb, ssb0, ssb0 * 1e-12);
  EXPECT_EQ(zero.Numbers(0), 2e6);
  // The values' own copy was not touched: it never had an SSB0.
  EXPECT_FALSE(values.SRR->BevHoltSteepness()->SSB0()->MeanEntered());
}

TEST(Equilibrium, EquilNoFishingWithoutRelationship) {
  testsupport::DriveC drive;
  Stock stock;
  stock.srr.SRRType(srrNone);
  auto values = stock.Take();
  engine::PopulationModel model(values);
  clsStockState zero;
  double ssb = 1;
  // With no relationship, the call fails and zeroes ssb. It still fills zero with an unexploited
  // state, and CalculateEquilibrium then gives 0 with r = 0.
  EXPECT_FALSE(model.EquilNoFishing(zero, &ssb));
  EXPECT_EQ(ssb, 0);
  EXPECT_EQ(zero.Numbers(0), 1000);  // the unexploited state for 1000 recruits
  double r = 3;
  EXPECT_EQ(model.CalculateEquilibrium(0.2, ssb, r), 0);
  EXPECT_EQ(r, 0);
}

TEST(Equilibrium, UnfishedYieldPerRecruit) {
  Stock stock;
  auto values = stock.Take();
  engine::PopulationModel model(values);
  double ssb = 0, fishable = 0, total = 0;
  // At F = 0 nothing is caught, so yield per recruit is 0. SSB and total biomass must equal those
  // of the unfished state for one recruit.
  EXPECT_EQ(model.YieldPerRecruit(0, &ssb, &fishable, &total), 0);
  clsStockState zero;
  ASSERT_TRUE(model.InitStockStateAtZero(1, zero));
  EXPECT_EQ(ssb, zero.SSB());
  EXPECT_EQ(total, zero.TotalBiomass());
}

}  // namespace
