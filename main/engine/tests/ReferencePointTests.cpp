/*
 * Tests the reference-point searches: FNoughtPoint (Fmax when its fraction is 0, F0.x otherwise),
 * CalculateMSY, YPRBiomassTargetFind per recruit and BiomassTargetFind in absolute terms. The
 * wrappers gather each search's outputs into a Point, and a point not found shows as −1 in its
 * outputs. Results are checked against the model's YieldPerRecruit and CalculateEquilibrium,
 * against each other under constant recruitment, and across stocks whose curves peak, still rise
 * at the search bound, or have no equilibrium. A last test checks that two simulations run on two
 * threads give the same bits as when run one after the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "main/engine/PopulationModel.h"
#include "main/engine/ReferencePoints.h"
#include "main/engine/tests/EngineFixture.h"
#include "testsupport/Seams.h"

namespace {

using enginetest::Stock;

constexpr double kR0 = 1e6;

// A stock whose yield per recruit peaks well inside the search range.
void Peaked(Stock& stock) {
  stock.SetSeasons(4, 1, 4, 2, 2);
  stock.SetAges(2, 2.5);
  stock.maximumAge = 30;
}

// Late capture at low natural mortality: the yield per recruit still rises at 20 M.
void Rising(Stock& stock) {
  stock.SetM(0.05);
  stock.SetSeasons(1, 1, 1, 1, 1);
  stock.SetAges(12, 12);
  stock.maximumAge = 120;
}

// One simulation's values, its model and its unexploited state at R0.
struct Simulation {
  // The values member is declared before the model, so it is built first and the model binds to a
  // constructed object. Reordering the fields would break this.
  explicit Simulation(Stock& stock) : values(stock.Take()) {
    // EquilNoFishing's result records whether an unexploited state exists; tests assert on it
    // before using zero.
    unexploited = model.EquilNoFishing(zero);
  }
  engine::SimulationValues values;
  engine::PopulationModel model{values};
  clsStockState zero;
  bool unexploited = false;
};

struct Point {
  double F = 0, Yield = 0, SSB = 0, Fishable = 0, Total = 0, R = 0;
};

Point FNought(engine::PopulationModel& model, double F0x) {
  Point p;
  engine::FNoughtPoint(model, F0x, p.F, p.Yield, p.SSB, p.Fishable, p.Total);
  return p;
}

Point Msy(engine::PopulationModel& model) {
  Point p;
  engine::CalculateMSY(model, p.F, p.Yield, p.SSB, p.Fishable, p.Total, p.R);
  return p;
}

Point PerRecruitTarget(engine::PopulationModel& model, double target, int type) {
  Point p;
  engine::YPRBiomassTargetFind(model, target, type, p.F, p.Yield, p.SSB, p.Fishable, p.Total);
  return p;
}

Point AbsoluteTarget(engine::PopulationModel& model, const clsStockState& zero, double target,
                     int type) {
  Point p;
  engine::BiomassTargetFind(model, zero, target, type, p.F, p.Yield, p.SSB, p.Fishable, p.Total,
                            p.R);
  return p;
}

void ExpectNotFound(const Point& p, const char* what) {
  EXPECT_EQ(p.F, -1) << what;
  EXPECT_EQ(p.Yield, -1) << what;
  EXPECT_EQ(p.SSB, -1) << what;
  EXPECT_EQ(p.Fishable, -1) << what;
  EXPECT_EQ(p.Total, -1) << what;
}

TEST(ReferencePoints, ConstantRecruitmentPutsFmsyAtFmax) {
  Stock stock;
  Peaked(stock);
  stock.UseConstant(kR0);
  auto values = stock.Take();
  engine::PopulationModel model(values);
  // A fraction of 0 asks for the point where the slope of yield per recruit falls to 0 of its
  // slope at the origin, which is Fmax.
  const Point fmax = FNought(model, 0);
  ASSERT_GT(fmax.F, 0.05);
  ASSERT_LT(fmax.F, 0.5 * model.MaxSearchF());
  EXPECT_NEAR(engine::YieldPerRecruitSlope(model, fmax.F), 0, 1e-6 * fmax.Yield);

  const Point msy = Msy(model);
  EXPECT_NEAR(msy.F, fmax.F, 1e-6 * fmax.F);  // both searches' tolerances on F, with room
  EXPECT_NE(msy.F, fmax.F);
  // Under constant recruitment, equilibrium yield is R0 times yield per recruit, so MSY lies at
  // Fmax.
  EXPECT_NEAR(msy.Yield, kR0 * fmax.Yield, kR0 * fmax.Yield * 1e-10);
  EXPECT_EQ(msy.R, kR0);
  double ssb = 0, fishable = 0, total = 0;
  const double yield = model.YieldPerRecruit(msy.F, &ssb, &fishable, &total);
  EXPECT_NEAR(msy.Yield, kR0 * yield, kR0 * yield * 1e-12);
  EXPECT_NEAR(msy.SSB, kR0 * ssb, kR0 * ssb * 1e-12);
  EXPECT_NEAR(msy.Fishable, kR0 * fishable, kR0 * fishable * 1e-12);
  EXPECT_NEAR(msy.Total, kR0 * total, kR0 * total * 1e-12);
  EXPECT_NEAR(yield, fmax.Yield, fmax.Yield * 1e-10);
}

TEST(ReferencePoints, SteepnessMsyIsTheTopOfTheEquilibriumYield) {
  Stock stock;
  Peaked(stock);
  stock.UseSteepness(0.7, kR0);
  Simulation simulation(stock);
  ASSERT_TRUE(simulation.unexploited);
  engine::PopulationModel& model = simulation.model;
  const Point msy = Msy(model);
  ASSERT_GT(msy.F, 0);
  double ssb = 0, r = 0;
  const double yield = model.CalculateEquilibrium(msy.F, ssb, r);
  EXPECT_NEAR(msy.Yield, yield, yield * 1e-12);
  EXPECT_NEAR(msy.R, r, r * 1e-6);
  EXPECT_NEAR(msy.SSB, ssb, ssb * 1e-6);
  for (double step : {-1e-3, 1e-3}) {
    // Moving F by 0.1% either way must lower the equilibrium yield, confirming a maximum.
    EXPECT_LT(model.CalculateEquilibrium(msy.F * (1 + step), ssb, r), msy.Yield) << step;
  }
  // Less than the per-recruit optimum: recruitment falls with the stock.
  EXPECT_LT(msy.F, FNought(model, 0).F);
}

TEST(ReferencePoints, SlopeFractionsLieWhereTheSlopeIsThatFraction) {
  Stock stock;
  Peaked(stock);
  auto values = stock.Take();
  engine::PopulationModel model(values);
  // Yield per recruit at F = 0 is 0, so this forward difference estimates the slope at the origin.
  const double origin = model.YieldPerRecruit(1e-8) / 1e-8;
  const Point fmax = FNought(model, 0);
  double previous = fmax.F;
  for (double fraction : {0.1, 0.3, 0.6}) {
    const Point p = FNought(model, fraction);
    ASSERT_GT(p.F, 0) << fraction;
    EXPECT_LT(p.F, previous) << fraction;  // a steeper slope lies nearer the origin
    EXPECT_NEAR(engine::YieldPerRecruitSlope(model, p.F) / origin, fraction, 1e-6) << fraction;
    double ssb = 0, fishable = 0, total = 0;
    EXPECT_EQ(p.Yield, model.YieldPerRecruit(p.F, &ssb, &fishable, &total)) << fraction;
    EXPECT_EQ(p.SSB, ssb);
    EXPECT_EQ(p.Fishable, fishable);
    EXPECT_EQ(p.Total, total);
    previous = p.F;
  }
  // At F of 1e-8 or below, including negative F, the difference is 1 minus the fraction, 0.9 here.
  for (double F : {-1.0, 0.0, 1e-8}) EXPECT_EQ(engine::F0XDifference(model, F, origin, 0.1), 0.9);
}

TEST(ReferencePoints, BiomassTargetsPerRecruitAndAbsoluteAgreeUnderConstantRecruitment) {
  Stock stock;
  Peaked(stock);
  stock.UseConstant(kR0);
  Simulation simulation(stock);
  ASSERT_TRUE(simulation.unexploited);
  engine::PopulationModel& model = simulation.model;
  const clsStockState& zero = simulation.zero;
  clsStockState zeroPerRecruit;
  model.InitStockStateAtZero(1, zeroPerRecruit);
  // Indexed by biomass type: 0 is SSB, 1 is fishable and 2 is total, the same order used for
  // biomass below.
  const double unexploited[] = {zeroPerRecruit.SSB(), zeroPerRecruit.FishableBiomass(),
                                zeroPerRecruit.TotalBiomass()};
  for (int type = 0; type <= 2; ++type) {
    for (double target : {0.2, 0.4, 0.7}) {
      const Point perRecruit = PerRecruitTarget(model, target, type);
      const Point absolute = AbsoluteTarget(model, zero, target, type);
      ASSERT_GT(perRecruit.F, 0) << type << " " << target;
      EXPECT_NEAR(absolute.F, perRecruit.F, 1e-6 * perRecruit.F) << type << " " << target;
      const double biomass[] = {perRecruit.SSB, perRecruit.Fishable, perRecruit.Total};
      EXPECT_NEAR(biomass[type] / unexploited[type], target, 1e-7) << type << " " << target;
      EXPECT_EQ(absolute.R, kR0);
      // With recruitment fixed at R0, each absolute output is R0 times its per-recruit output.
      EXPECT_NEAR(absolute.Yield, kR0 * perRecruit.Yield, kR0 * perRecruit.Yield * 1e-6);
      EXPECT_NEAR(absolute.SSB, kR0 * perRecruit.SSB, kR0 * perRecruit.SSB * 1e-6);
      EXPECT_NEAR(absolute.Total, kR0 * perRecruit.Total, kR0 * perRecruit.Total * 1e-6);
    }
  }
}

TEST(ReferencePoints, TargetsAtTheUnexploitedLevelNeedNoSearch) {
  Stock stock;
  Peaked(stock);
  stock.UseSteepness(0.8, kR0);
  Simulation simulation(stock);
  ASSERT_TRUE(simulation.unexploited);
  engine::PopulationModel& model = simulation.model;
  const clsStockState& zero = simulation.zero;
  // Targets at or above 1, and 1 − 1e-8, return F = 0 with the unexploited state. The target 1 −
  // 2e-8 further down is instead not found.
  for (double target : {1.0, 0.99999999, 1.5}) {
    const Point absolute = AbsoluteTarget(model, zero, target, 1);
    EXPECT_EQ(absolute.F, 0);
    EXPECT_EQ(absolute.Yield, 0);
    EXPECT_EQ(absolute.SSB, zero.SSB());
    EXPECT_EQ(absolute.Fishable, zero.FishableBiomass());
    EXPECT_EQ(absolute.Total, zero.TotalBiomass());
    EXPECT_EQ(absolute.R, kR0);
    const Point perRecruit = PerRecruitTarget(model, target, 2);
    clsStockState unexploited;
    model.InitStockStateAtZero(1, unexploited);
    EXPECT_EQ(perRecruit.F, 0);
    EXPECT_EQ(perRecruit.Total, unexploited.TotalBiomass());
  }
}

TEST(ReferencePoints, PointsBeyondTheSearchAreNotFound) {
  testsupport::DriveC drive;
  Stock rising;
  Rising(rising);
  rising.UseConstant(kR0);
  Simulation simulation(rising);
  ASSERT_TRUE(simulation.unexploited);
  engine::PopulationModel& model = simulation.model;
  const clsStockState& zero = simulation.zero;
  // On a rising curve no slope of zero exists within the search range, yet a slope of 0.1 of the
  // origin's slope does.
  ExpectNotFound(FNought(model, 0), "Fmax on a rising curve");
  EXPECT_GT(FNought(model, 0.1).F, 0) << "F0.1 on the same curve";
  ExpectNotFound(PerRecruitTarget(model, 0, 0), "a target of 0 per recruit");
  // An absolute target of 0.001 is not reached within the search range, and R is then set to −1 as
  // well.
  const Point absolute = AbsoluteTarget(model, zero, 0.001, 0);
  ExpectNotFound(absolute, "an absolute target never reached");
  EXPECT_EQ(absolute.R, -1);

  // The yield still rises at the bound: its supremum, from F = 1e9.
  const Point msy = Msy(model);
  EXPECT_EQ(msy.F, -1);
  // When MSY is not found, fishable biomass is reported as 0 rather than −1.
  EXPECT_EQ(msy.Fishable, 0);
  double ssb = 0, r = 0;
  EXPECT_EQ(msy.Yield, model.CalculateEquilibrium(1e9, ssb, r));
  EXPECT_GT(msy.Yield, 0);
  EXPECT_EQ(msy.R, kR0);
  EXPECT_NEAR(msy.SSB, ssb, ssb * 1e-12);

  Stock peaked;
  Peaked(peaked);
  Simulation other(peaked);
  ASSERT_TRUE(other.unexploited);
  // Biomass types outside 0 to 2 are not found.
  ExpectNotFound(PerRecruitTarget(other.model, 0.4, 3), "a biomass type of 3 per recruit");
  ExpectNotFound(AbsoluteTarget(other.model, other.zero, 0.4, -1), "a biomass type of -1");
  // Just below 1 the objective at the first step exceeds the one at F = 0: the walk heads below
  // F = 0 and stops there.
  ExpectNotFound(PerRecruitTarget(other.model, 1 - 2e-8, 0), "a walk towards negative F");
  ExpectNotFound(AbsoluteTarget(other.model, other.zero, 1 - 2e-8, 0), "the same, absolute");

  // No equilibrium with any fishing: no yield, no stock, no recruits.
  Stock barren;
  Peaked(barren);
  // At steepness 0.2 there is no equilibrium under fishing, so every MSY output is 0 and F is −1.
  barren.UseSteepness(0.2, kR0);
  Simulation none(barren);
  const Point nothing = Msy(none.model);
  EXPECT_EQ(nothing.F, -1);
  for (double output : {nothing.Yield, nothing.SSB, nothing.Fishable, nothing.Total, nothing.R}) {
    EXPECT_EQ(output, 0);
  }
}

// One simulation's whole set of reference points on a worker thread, another's on a second.
std::vector<double> ReferenceSet(engine::SimulationValues& values) {
  engine::PopulationModel model(values);
  clsStockState zero;
  model.EquilNoFishing(zero);
  std::vector<double> out;
  // Four outputs are kept from each point, in a fixed order, so whole sets compare as vectors.
  auto add = [&](const Point& p) { out.insert(out.end(), {p.F, p.Yield, p.SSB, p.R}); };
  for (double fraction : {0.0, 0.1, 0.2}) add(FNought(model, fraction));
  for (int type = 0; type <= 2; ++type) add(PerRecruitTarget(model, 0.4, type));
  add(AbsoluteTarget(model, zero, 0.4, 0));
  add(Msy(model));
  return out;
}

TEST(ReferencePoints, TwoSimulationsOnTwoThreadsGiveTheSameBits) {
  Stock first, second;
  Peaked(first);
  first.UseSteepness(0.6, 3e6);
  second.UseDefaults();
  // Each stock's values are taken twice, so the serial run and the threaded run each work on their
  // own copy.
  engine::SimulationValues a = first.Take(), a2 = first.Take();
  engine::SimulationValues b = second.Take(), b2 = second.Take();
  const std::vector<double> expectedA = ReferenceSet(a);
  const std::vector<double> expectedB = ReferenceSet(b);
  std::vector<double> gotA, gotB;
  // The two threads run different stocks at once. Bit equality with the serial results shows the
  // concurrent runs did not change each other's results here.
  std::thread one([&] { gotA = ReferenceSet(a2); });
  std::thread two([&] { gotB = ReferenceSet(b2); });
  one.join();
  two.join();
  EXPECT_EQ(gotA, expectedA);
  EXPECT_EQ(gotB, expectedB);
}

}  // namespace
