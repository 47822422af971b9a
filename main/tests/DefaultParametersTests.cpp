/*
 * Checks that DefaultParameters alone, on a model that was never cleared or linked, gives a
 * complete scenario once the fishery's species and description are set. It pins the default values
 * of growth, mortality, recruitment, seasons, seed, transient fishing, equilibrium, reference
 * points, run settings and length frequency. It also checks that the default Linfinity object is
 * the one the Pauly mortality reads, and that the length-frequency Lc75 keeps the value computed
 * when it is called rather than following later changes to Linfinity.
 */
#include <gtest/gtest.h>

#include "equilibrium/clsEquilibrium.h"
#include "equilibrium/clsYPRReferencePoints.h"
#include "equilibrium/clsYieldReferencePoints.h"
#include "fishing/clsLengthFrequency.h"
#include "fishing/clsTransientFishing.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/clsPercentLinfinity.h"
#include "main/tests/ModelTestSupport.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/clsRandSeed.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "stock/clsSeasons.h"

namespace {

TEST(DefaultParameters, GiveACompleteScenarioWithSharedGrowthValues) {
  clsSimpleModel model;
  // StartUp and its DefaultLinks are not called here, so DefaultParameters must set up the shared
  // growth values on its own for the address check below to pass.
  model.DefaultParameters();  // on a model that was never cleared or linked
  model.Fishery()->Species("Cod");
  model.Fishery()->Description("Trawl");
  EXPECT_TRUE(model.AllPropertiesEntered());

  clsVonBertalanffy& growth = *model.VonBertalanffy();
  clsDualval& linfinity = *growth.Linfinity();
  EXPECT_EQ(linfinity.Mean(), 30);
  EXPECT_TRUE(linfinity.UseUncertain());
  EXPECT_EQ(linfinity.DistributionType(), uncDTUniform);
  EXPECT_EQ(linfinity.Range(), 6);
  EXPECT_EQ(growth.T0()->Mean(), -1);
  EXPECT_FALSE(growth.T0()->UseUncertain());
  EXPECT_EQ(growth.T0()->CV(), 0.2);
  EXPECT_EQ(model.NaturalMortality()->PaulyNaturalMortality()->Linfinity().get(), &linfinity);
  EXPECT_EQ(model.NaturalMortality()->MortalityType(), mrtMTFixed);
  EXPECT_EQ(model.SRR()->SRRType(), srrBevHoltSteepness);
  EXPECT_EQ(model.SRR()->BevHoltSteepness()->R0()->Mean(), 25000000);
  EXPECT_EQ(model.SRR()->BevHoltSteepness()->SSB0orR0(), srEnterR0);
  EXPECT_EQ(model.LengthWeight()->Alpha()->Mean(), 0.0921);
  EXPECT_EQ(model.AgesAndLengths()->AgeAtCapture(), 24);

  const clsSeasons& seasons = *model.Seasons();
  EXPECT_EQ(seasons.NumDelts(), 1);
  EXPECT_EQ(seasons.StartFishing(), 1);
  EXPECT_EQ(seasons.EndFishing(), 1);
  EXPECT_EQ(seasons.StartSpawn(), 1);
  EXPECT_EQ(seasons.EndSpawn(), 1);
  EXPECT_EQ(model.RandSeed()->FixedSeed(), 100);
  EXPECT_FALSE(model.RandSeed()->UseFixedSeed());

  EXPECT_EQ(model.TransientFishing()->NumYears(), 20);
  // FData(0, r) and FData(1, r) are the two columns of schedule row r; row 2 holds 15 and 0.9.
  EXPECT_EQ(model.TransientFishing()->FData(0, 2), 15);
  EXPECT_EQ(model.TransientFishing()->FData(1, 2), 0.9);
  EXPECT_EQ(model.EqmYield()->Name(), "Yield");
  EXPECT_EQ(model.EqmYieldPerRecruit()->Name(), "Yield-per-recruit");
  EXPECT_EQ(model.EqmYieldPerRecruit()->StepF(), 0.02);
  EXPECT_TRUE(model.YPRReferencePoints()->DoF0ptX());
  EXPECT_EQ(model.YPRReferencePoints()->TotalBiomassTarget(), 0.65);
  EXPECT_TRUE(model.YieldReferencePoints()->DoMSY());
  EXPECT_EQ(model.NumSimulations()->Value(), 100);
  EXPECT_EQ(model.PercentLinfinity()->Value(), 95);

  clsLengthFrequency& lf = *model.LengthFrequency();
  EXPECT_EQ(lf.SampleSize(), 400);
  EXPECT_EQ(lf.StartSample(), 1);
  EXPECT_EQ(lf.EndSample(), 1);
  EXPECT_EQ(lf.FData(1, 1), 0.35);
  // 27 is 0.9 of the default mean Linfinity of 30. After the mean becomes 50, Lc75 is still 27
  // while the Pauly mortality's shared Linfinity shows 50.
  EXPECT_DOUBLE_EQ(lf.Lc75(), 27);
  // Lc75 took the mean at the moment of the call only.
  linfinity.Mean(50);
  EXPECT_DOUBLE_EQ(lf.Lc75(), 27);
  EXPECT_EQ(model.NaturalMortality()->PaulyNaturalMortality()->Linfinity()->Mean(), 50);

  // The oldest age follows the drawn mortality: beyond the ages of maturity and capture.
  EXPECT_GT(model.MaximumAge(), 25);
}

}  // namespace
