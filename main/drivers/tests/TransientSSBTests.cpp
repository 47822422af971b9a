/*
 * Tests the parts and the whole of the transient SSB reference-point search. It covers progress
 * steps that keep raising their maximum, the mean of the first Fs found, the widening of the upper
 * end of F, the equilibrium SSB-target F, and P, the share of simulations whose SSB falls below a
 * ratio of its unexploited level in some year. RelativeSSBs and OneThreadP replay the model's
 * members one simulation at a time after a seed reset, and give the values the driver must match
 * at one thread and at four. The fixture starts from the user's own seed and schedule settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "equilibrium/clsYieldReferencePoints.h"
#include "fishing/clsTransientFishing.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsVonBertalanffy.h"
#include "main/drivers/ProgressSteps.h"
#include "main/drivers/SSBRefPtText.h"
#include "main/drivers/SSBSearchSteps.h"
#include "main/drivers/clsDrivers.h"
#include "main/drivers/tests/DriverTestSupport.h"
#include "main/drivers/tests/TransientSSBSupport.h"
#include "parameters/clsRandSeed.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "stock/clsStockState.h"
#include "testsupport/Raised.h"
#include "testsupport/Seams.h"

namespace {

using drivertest::RecordingServices;

using drivertest::Certain;
using drivertest::CheckDialog;
using drivertest::IgnoringCheck;

class TransientSSB : public transientssb::Fixture<RecordingServices> {};

// The maximum is kept one above the value, so it goes from 3 to 4 to 5 as the bar reaches 3 and
// then 4. The bar is never full while open, and Close fills it to 5.
TEST(ProgressSteps, EachStepRaisesTheMaximumBeforeFillingTheBar) {
  RecordingServices services;
  drivers::ProgressSteps steps(services.OwnProgress());
  steps.Max(3);
  steps.Value(0);
  EXPECT_TRUE(steps.Open());
  for (int k = 0; k < 4; ++k) steps.Increment();
  EXPECT_EQ(services.values, (std::vector<short>{0, 1, 2, 3, 4}));
  EXPECT_EQ(services.events, (std::vector<std::string>{"max 3", "max 4", "max 5"}));
  EXPECT_EQ(steps.Max(), 5);
  EXPECT_TRUE(steps.Open());
  steps.Close();
  EXPECT_EQ(services.values.back(), 5);
  EXPECT_FALSE(steps.Open());

  // A step after Cancel closes the window; the bar stops at 32,767 steps.
  steps.Value(0);
  // Cancel is seen at the first poll, so the next Increment closes the window instead of stepping.
  services.cancelAtPoll = 1;
  EXPECT_TRUE(steps.CancelPressed());
  steps.Increment();
  EXPECT_FALSE(steps.Open());
  // The recorded values are shorts, so the maximum cannot be raised past 32,767, and the step from
  // 32,766 raises an error instead.
  steps.Max(32767);
  steps.Value(32766);
  EXPECT_EQ(testsupport::RaisedBy([&] { steps.Increment(); }).number, 6);
}

TEST(SSBSearchSteps, TheFirstFIsTheMeanOfTheSimulationsThatFoundOne) {
  // Negative entries mark simulations that found no F and are left out, so (0.2 + 0.4) / 2 = 0.3.
  // An empty list, or one with only negatives, gives 0.
  EXPECT_DOUBLE_EQ(drivers::MeanOfFound({0.2, -1, 0.4, -2}), 0.3);
  EXPECT_EQ(drivers::MeanOfFound({-1, -2, -1}), 0);
  EXPECT_EQ(drivers::MeanOfFound({}), 0);
  EXPECT_EQ(drivers::MeanOfFound({0, 0}), 0);
}

// With X = 0.1, each evaluation whose P is not above X multiplies F by 1.2. Starting from 0.3 with
// P of 0.1 and then 0.4, F is evaluated at 0.3, where P equals X and is not above it, and then at
// 0.36, where it stops as Bracketed.
TEST(SSBSearchSteps, WideningRaisesTheUpperEndBy20PercentUntilPExceedsX) {
  struct Case {
    const char* name;
    double first;
    std::vector<double> P;  // by evaluation; the last repeats
    drivers::WideningEnd end;
    int evaluations;
    double F;
  };
  using drivers::WideningEnd;
  // Two limits end in NoEstimate. One is 50 widenings, which take 51 evaluations. The other is F
  // passing 100: from 50, evaluations at 50, 60, 72 and 86.4 leave F at 103.68, which is never
  // evaluated.
  const Case cases[] = {
      {"above at once", 0.3, {0.5}, WideningEnd::Bracketed, 1, 0.3},
      {"P = X widens once more", 0.3, {0.1, 0.4}, WideningEnd::Bracketed, 2, 0.36},
      {"three widenings", 0.3, {0, 0, 0, 0.2}, WideningEnd::Bracketed, 4, 0.3 * 1.2 * 1.2 * 1.2},
      {"never above: 50 widenings",
       1e-6,
       {0},
       WideningEnd::NoEstimate,
       51,
       1e-6 * std::pow(1.2, 50)},
      {"never above: past F 100", 50, {0}, WideningEnd::NoEstimate, 4, 50 * 1.2 * 1.2 * 1.2 * 1.2},
  };
  for (const Case& c : cases) {
    int evaluations = 0;
    // The evaluator hands out P in order and repeats the last one, and Cancel is never pressed.
    const drivers::Widening widened = drivers::WidenUpperEnd(
        c.first, 0.1,
        [&](double) -> std::optional<double> {
          const std::size_t k = std::min<std::size_t>(evaluations++, c.P.size() - 1);
          return c.P[k];
        },
        [] { return false; });
    EXPECT_EQ(widened.End, c.end) << c.name;
    EXPECT_EQ(evaluations, c.evaluations) << c.name;
    EXPECT_NEAR(widened.F, c.F, 1e-12 * c.F) << c.name;
  }

  // Cancel is polled during the widening, and the second poll returning true ends it as Cancelled.
  // An evaluator that gives no P ends it as Cancelled too.
  int polls = 0;
  EXPECT_EQ(
      drivers::WidenUpperEnd(
          0.3, 0.1, [](double) { return std::optional<double>(0); }, [&] { return ++polls == 2; })
          .End,
      WideningEnd::Cancelled);
  EXPECT_EQ(polls, 2);
  EXPECT_EQ(drivers::WidenUpperEnd(
                0.3, 0.1, [](double) { return std::optional<double>(); }, [] { return false; })
                .End,
            WideningEnd::Cancelled);
}

TEST_F(TransientSSB, TheFirstFIsTheSSBTargetOfTheOneSimulationWhenNothingIsDrawn) {
  clsSimpleModel& model = services_.model;
  Certain(model);
  ASSERT_FALSE(model.UsesRandomness());
  clsYieldReferencePoints& choices = *model.YieldReferencePoints();
  choices.DoMSY(true);
  choices.SSBTarget(0.4);
  // The choices are copied before the search so they can be checked afterwards as left unchanged.
  const clsYieldReferencePoints saved = choices;
  clsDrivers drivers(services_, 1);
  const std::optional<double> F = drivers.EqmSSBTargetF(0.3);

  clsStockState zero;
  ASSERT_TRUE(model.EquilNoFishing(zero));
  double expected = 0, yield = 0, ssb = 0, fishable = 0, total = 0, r = 0;
  // The expected F is the model's own target search at ratio 0.3, starting from the unexploited
  // equilibrium.
  model.BiomassTargetFind(zero, 0.3, 0, expected, yield, ssb, fishable, total, r);
  ASSERT_TRUE(F.has_value());
  EXPECT_GT(*F, 0);
  EXPECT_DOUBLE_EQ(*F, expected);
  EXPECT_EQ(choices.DoMSY(), saved.DoMSY());
  // The search used 0.3, yet the stored target keeps the user's 0.4.
  EXPECT_EQ(choices.SSBTarget(), 0.4);
  EXPECT_EQ(choices.DoSSBTarget(), saved.DoSSBTarget());
  EXPECT_EQ(services_.status.back(), "Yield reference points calculated");
  EXPECT_EQ(services_.status.at(1), "Yield reference points altered");
  // The run locks the window and marks the model unsaved, and raises no other events.
  EXPECT_EQ(services_.events, (std::vector<std::string>{"lock", "unsaved"}));

  // Near 1 every simulation's F is 0.
  EXPECT_EQ(drivers.EqmSSBTargetF(1 - 1e-9), 0.0);
}

TEST_F(TransientSSB, TheFirstFEndsCancelledOnCancelAndOnNoToTheDraws) {
  clsYieldReferencePoints& choices = *services_.model.YieldReferencePoints();
  choices.SSBTarget(0.4);
  services_.cancelAtPoll = 2;  // after the first simulation
  EXPECT_FALSE(clsDrivers(services_, 1).EqmSSBTargetF(0.3).has_value());
  EXPECT_EQ(choices.SSBTarget(), 0.4);

  // A fresh services object is used, so the earlier cancel poll setting does not apply.
  RecordingServices services;
  clsAgesAndLengths& ages = *services.model.AgesAndLengths();
  ages.CaptureAgeOrLength(alEnterLength);
  ages.Lc()->Value(1000);  // beyond any Linfinity drawn
  boxes_.Answer(7);        // No: stop looking
  // The ignoring check dialog holds only while this scope lasts.
  const CheckDialog check([] { return std::make_unique<IgnoringCheck>(); });
  EXPECT_FALSE(clsDrivers(services, 1).EqmSSBTargetF(0.3).has_value());
  EXPECT_EQ(boxes_.Count(), 1u);
}

// Each simulation's SSB over its unexploited SSB, year by year, as the model's own members give
// them one simulation after the other on the window thread; empty where either failed.
std::vector<std::vector<double>> RelativeSSBs(clsSimpleModel& model, double F) {
  const long NY = model.TransientFishing()->NumYears();
  const long n = model.NumSimulations()->Value();
  // The same F applies in every year from 0 to NY.
  const std::vector<double> Fs(static_cast<std::size_t>(NY) + 1, F);
  model.RandSeed()->Reset();
  std::vector<std::vector<double>> relative;
  for (long s = 1; s <= n; ++s) {
    model.GenerateNewValues();
    clsStockState zero;
    double SSB0 = 0;
    std::vector<double> yield(Fs.size()), r(Fs.size()), ssb(Fs.size()), fb(Fs.size()),
        tb(Fs.size());
    // An empty row is pushed first, so a failed simulation keeps its place as an empty vector.
    relative.emplace_back();
    if (!model.EquilNoFishing(zero, &SSB0)) continue;
    if (!model.SimulateFishing(zero, NY, Fs, yield, r, ssb, fb, tb)) continue;
    for (const double x : ssb) relative.back().push_back(x / SSB0);
  }
  return relative;
}

TEST_F(TransientSSB, PIsTheShareOfSimulationsFallenInSomeYearYearZeroIncluded) {
  clsSimpleModel& model = services_.model;
  clsDrivers drivers(services_, 1);
  drivers.SSBRatio(0.5);
  model.TransientFishing()->NumYears(1);
  model.NumSimulations()->Value(7);
  Certain(model);
  // The projection starts from the equilibrium at its F, so above the F of half the unexploited
  // SSB every simulation has fallen from year 0 on, and below it none.
  model.GenerateNewValues();
  clsStockState zero;
  ASSERT_TRUE(model.EquilNoFishing(zero));
  double F50 = 0, yield = 0, ssb = 0, fishable = 0, total = 0, r = 0;
  model.BiomassTargetFind(zero, 0.5, 0, F50, yield, ssb, fishable, total, r);
  ASSERT_GT(F50, 0);
  // Every simulation is the same stock, so P can only be 0 or 1.
  EXPECT_EQ(drivers.TransientSSBRefPt(0), 0.0);
  EXPECT_EQ(drivers.TransientSSBRefPt(0.8 * F50), 0.0);
  EXPECT_EQ(drivers.TransientSSBRefPt(1.2 * F50), 1.0);
  // The driver writes the last F tried into the schedule as one pair and as the start F.
  EXPECT_EQ(model.TransientFishing()->NumPairs(), 1);
  EXPECT_EQ(model.TransientFishing()->StartF(), 1.2 * F50);
  EXPECT_EQ(model.TransientFishing()->FData(1, 0), 1.2 * F50);

  RecordingServices varied;
  clsDrivers drawn(varied, 1);
  drawn.SSBRatio(0.4);
  varied.model.NumSimulations()->Value(7);
  varied.model.RandSeed()->UseFixedSeed(true);
  varied.model.SRR()->RecruitmentCV(1);
  varied.model.TransientFishing()->NumYears(10);
  bool between = false;
  for (const double F : {0.05, 0.1, 0.2, 0.4}) {
    const double P = drawn.TransientSSBRefPt(F).value();
    // With 7 simulations, P must be a whole count of simulations over 7.
    EXPECT_EQ(P * 7, std::round(P * 7)) << F;
    between = between || (P > 0 && P < 1);
  }
  EXPECT_TRUE(between);
  // The status shows that all 7 simulations ran, since recruitment variability is in use.
  EXPECT_EQ(varied.status.back(), "Calculating yearly fishing: 7 simulations");

  // One year, and only year 0 below the line: the spin-up's recruitment left it low.
  RecordingServices lone;
  lone.model.NumSimulations()->Value(1);
  lone.model.RandSeed()->UseFixedSeed(true);
  lone.model.SRR()->RecruitmentCV(1);
  lone.model.TransientFishing()->NumYears(1);
  const std::vector<double> years = RelativeSSBs(lone.model, 0.1).at(0);
  ASSERT_EQ(years.size(), 2u);
  ASSERT_LT(years[0], years[1]);
  clsDrivers once(lone, 1);
  // A ratio halfway between years 0 and 1 leaves only year 0 below it, so P = 1 proves year 0 is
  // counted.
  once.SSBRatio((years[0] + years[1]) / 2);
  EXPECT_EQ(once.TransientSSBRefPt(0.1), 1.0);
}

TEST_F(TransientSSB, NoToTheDrawsInAnEvaluationShowsTheTrapAndGivesNoProbability) {
  clsAgesAndLengths& ages = *services_.model.AgesAndLengths();
  ages.CaptureAgeOrLength(alEnterLength);
  ages.Lc()->Value(1000);
  boxes_.Answer(7);
  const CheckDialog check([] { return std::make_unique<IgnoringCheck>(); });
  clsDrivers drivers(services_, 1);
  drivers.SSBRatio(0.2);
  EXPECT_FALSE(drivers.TransientSSBRefPt(0.2).has_value());
  ASSERT_EQ(boxes_.Count(), 2u);
  // After the No, a second box shows this prompt and no probability is returned.
  EXPECT_EQ(boxes_.Last().prompt, "Programmers trap... ");
  EXPECT_EQ(services_.status.back(), "Yearly fishing calculations... cancelled");
}

// P as the model's own members give it, one simulation after the other on the window thread. A
// stock whose projection at F fails, though its unexploited equilibrium exists, cannot sustain F
// and has fallen; `collapsed` counts those.
double OneThreadP(clsSimpleModel& model, double F, double Y, long* collapsed = nullptr) {
  const long NY = model.TransientFishing()->NumYears();
  const long n = model.NumSimulations()->Value();
  const std::vector<double> Fs(static_cast<std::size_t>(NY) + 1, F);
  model.RandSeed()->Reset();
  long fallen = 0;
  if (collapsed) *collapsed = 0;
  for (long s = 1; s <= n; ++s) {
    model.GenerateNewValues();
    clsStockState zero;
    double SSB0 = 0;
    std::vector<double> yield(Fs.size()), r(Fs.size()), ssb(Fs.size()), fb(Fs.size()),
        tb(Fs.size());
    // A simulation with no unexploited equilibrium neither falls nor collapses, but it still
    // counts in n.
    if (!model.EquilNoFishing(zero, &SSB0)) continue;
    if (!model.SimulateFishing(zero, NY, Fs, yield, r, ssb, fb, tb)) {
      // A failed projection at F = 0 counts as collapsed but not as fallen.
      if (F > 0) ++fallen;
      if (collapsed) ++*collapsed;
      continue;
    }
    for (const double x : ssb) {
      // One year below Y is enough, and the break keeps a simulation from being counted twice.
      if (x / SSB0 < Y) {
        ++fallen;
        break;
      }
    }
  }
  // The divisor is every simulation, including those skipped above.
  return static_cast<double>(fallen) / static_cast<double>(n);
}

// The default stock's drawn values and a drawn steepness, without recruitment variability: from F
// 0.3 on some of the stocks cannot sustain F, and each of them has fallen.
TEST_F(TransientSSB, AStockThatCannotSustainFHasFallenSoPNeverFallsAsFRises) {
  clsSimpleModel& model = services_.model;
  model.NumSimulations()->Value(10);
  model.RandSeed()->UseFixedSeed(true);
  model.SRR()->RecruitmentCV(0);
  drivertest::Uncertain(model.SRR()->BevHoltSteepness()->Steepness(), 0.15);
  model.TransientFishing()->NumYears(5);
  for (const unsigned threads : {1u, 4u}) {
    clsDrivers drivers(services_, threads);
    drivers.SSBRatio(0.2);
    double last = 0;
    bool someCollapsed = false;
    for (const double F : {0.1, 0.12, 0.14, 0.2, 0.3, 0.5, 0.7, 1.0, 4.0}) {
      long collapsed = 0;
      // OneThreadP resets the seed on the same model before the driver runs, so both see the same
      // draws at each F.
      const double expected = OneThreadP(model, F, 0.2, &collapsed);
      // A count strictly between 0 and 10 shows that only some of the ten stocks failed at that F.
      someCollapsed = someCollapsed || (collapsed > 0 && collapsed < 10);
      const double P = drivers.TransientSSBRefPt(F).value();
      EXPECT_EQ(P, expected) << F << " at " << threads;
      EXPECT_GE(P, last) << F << " at " << threads;
      last = P;
    }
    EXPECT_TRUE(someCollapsed) << threads;
    // By F 4 every simulation has fallen.
    EXPECT_EQ(last, 1.0) << threads;
  }
}

// Drawn growth and steepness with recruitment variability: as F rises more and more stocks cannot
// sustain it from the first year, and every simulation sees the same values and deviates at every
// F, so P never falls on a fine grid of F, and is the same on any number of threads.
TEST_F(TransientSSB, PNeverFallsAsFRisesOnAFineGridThoughStocksCollapse) {
  clsSimpleModel& model = services_.model;
  model.NumSimulations()->Value(20);
  model.RandSeed()->UseFixedSeed(true);
  model.SRR()->RecruitmentCV(0.6);
  drivertest::Uncertain(model.SRR()->BevHoltSteepness()->Steepness(), 0.15);
  drivertest::Uncertain(model.VonBertalanffy()->Linfinity(), 0.1);
  model.TransientFishing()->NumYears(5);
  // Both drivers share one services object and model, so each sees the state the other leaves
  // behind.
  clsDrivers one(services_, 1), four(services_, 4);
  one.SSBRatio(0.03);
  four.SSBRatio(0.03);
  double last = 0;
  long collapsedAt = 0, rises = 0;
  for (int step = 0; step <= 40; ++step) {
    // F runs from 0.2 to 0.6 in steps of 0.01.
    const double F = 0.2 + 0.01 * step;
    long collapsed = 0;
    OneThreadP(model, F, 0.03, &collapsed);
    if (collapsed > 0 && collapsed < 20) ++collapsedAt;
    const double P = one.TransientSSBRefPt(F).value();
    // The four-thread P must equal the one-thread P exactly, not just closely.
    EXPECT_EQ(four.TransientSSBRefPt(F), P) << F;
    EXPECT_GE(P, last) << F;
    if (P > last) ++rises;
    last = P;
  }
  EXPECT_GT(collapsedAt, 5);
  EXPECT_GT(rises, 3);
}

TEST_F(TransientSSB, PIsTheSameAtAnyThreadCountAsTheMembersInOrder) {
  clsSimpleModel& model = services_.model;
  model.NumSimulations()->Value(9);
  model.RandSeed()->UseFixedSeed(true);
  model.SRR()->RecruitmentCV(0.8);
  model.TransientFishing()->NumYears(15);
  bool between = false;
  // F 5 empties the stock: its recruits of 0 cannot be drawn, yet the projection takes its share
  // of deviates.
  for (const double F : {0.05, 0.15, 0.3, 5.0}) {
    // The expected P is computed once per F and then compared at both thread counts.
    const double expected = OneThreadP(model, F, 0.35);
    between = between || (expected > 0 && expected < 1);
    for (const unsigned threads : {1u, 4u}) {
      clsDrivers drivers(services_, threads);
      drivers.SSBRatio(0.35);
      EXPECT_EQ(drivers.TransientSSBRefPt(F), expected) << F << " at " << threads;
    }
  }
  EXPECT_TRUE(between);
}

}  // namespace
