/*
 * Checks the per-recruit and yield reference-point runs of clsDrivers against a sequential
 * recomputation by the model's own members, at one and four threads, and checks how unfound
 * points, missing relationships, cancels and cross-checks are reported. YPRByMembers and
 * YieldByMembers reset the fixed-seed stream and draw each simulation. Per state, they append the
 * values the run should store, then call SaveAll into a record after each simulation. ChooseYPR
 * and ChooseYield switch every target on or off together and set fixed target levels. OK queues a
 * press of cmdOK on the next dialog of the given form, which each run shows before it starts.
 * RecordingServices captures the points shown, status lines, progress values, events and cancel
 * polls.
 */
#include <gtest/gtest.h>

#include "equilibrium/clsYPRReferencePoints.h"
#include "equilibrium/clsYieldReferencePoints.h"
#include "equilibrium/frmYPRReferencePoints.h"
#include "equilibrium/frmYieldReferencePoints.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "main/drivers/ReferencePointFrame.h"
#include "main/drivers/clsDrivers.h"
#include "main/drivers/tests/DriverTestSupport.h"
#include "main/model/CrossCheckDialog.h"
#include "parameters/clsRandSeed.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "results/clsSimulationParameters.h"
#include "stock/clsStockState.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Seams.h"

namespace {

using drivertest::CancelledCheck;
using drivertest::IgnoringCheck;
using drivertest::RecordingServices;

// Target levels are set even when the targets are off, so turning a single one back on finds a
// known level.
void ChooseYPR(clsSimpleModel& model, bool on, double x = 0.2) {
  clsYPRReferencePoints& c = *model.YPRReferencePoints();
  c.DoMaximumYPR(on);
  c.DoF0pt1(on);
  c.DoF0ptX(on);
  c.Value0ptX(x);
  c.DoSSBTarget(on);
  c.SSBTarget(0.4);
  c.DoFishableBiomassTarget(on);
  c.FishableBiomassTarget(0.3);
  c.DoTotalBiomassTarget(on);
  c.TotalBiomassTarget(0.5);
}

void ChooseYield(clsSimpleModel& model, bool on) {
  clsYieldReferencePoints& c = *model.YieldReferencePoints();
  c.DoMSY(on);
  c.DoSSBTarget(on);
  c.SSBTarget(0.4);
  c.DoFishableBiomassTarget(on);
  c.FishableBiomassTarget(0.3);
  c.DoTotalBiomassTarget(on);
  c.TotalBiomassTarget(0.5);
}

template <class Form>
void OK() {
  // Queued before each run, because every run shows the form and waits for an answer.
  testsupport::OnDialog<Form>([](Form& f) { testsupport::Click(f, "cmdOK"); });
}

// The per-recruit run as the engine's members give it in the run's order: per state its values
// simulation by simulation, the unexploited state last.
std::vector<std::vector<double>> YPRByMembers(clsSimpleModel& model, long n) {
  const clsYPRReferencePoints& c = *model.YPRReferencePoints();
  // Index k here is the state index in the result. The unexploited state is index 6, after the six
  // requested points.
  const bool requested[] = {c.DoMaximumYPR(),
                            c.DoF0pt1(),
                            c.DoF0ptX(),
                            c.DoSSBTarget(),
                            c.DoFishableBiomassTarget(),
                            c.DoTotalBiomassTarget()};
  // Max YPR passes 0, F0.1 passes 0.1 and F0.x passes x to FNoughtPoint. Biomass targets pass
  // their level, with k − 3 giving 0 for SSB, 1 for fishable and 2 for total biomass.
  const double argument[] = {
      0, 0.1, c.Value0ptX(), c.SSBTarget(), c.FishableBiomassTarget(), c.TotalBiomassTarget()};
  std::vector<std::vector<double>> states(7);
  clsSimulationParameters record;
  record.NumSimulations(n);
  model.RandSeed()->Reset();
  for (long i = 1; i <= n; ++i) {
    model.GenerateNewValues();
    double s0 = 0, f0 = 0, t0 = 0;
    // Per-recruit values at F 0, stored ×1000: three entries per simulation, so three simulations
    // give 9.
    model.YieldPerRecruit(0, &s0, &f0, &t0);
    for (double v : {s0, f0, t0}) states[6].push_back(v * 1000);
    for (int k = 0; k < 6; ++k) {
      if (!requested[k]) continue;
      // Starts at −1 so a point left unfound keeps F −1 and −1000 for the scaled fields.
      double F = -1, y = -1, s = -1, fb = -1, tb = -1;
      if (k < 3) {
        model.FNoughtPoint(argument[k], F, y, s, fb, tb);
      } else {
        model.YPRBiomassTargetFind(argument[k], k - 3, F, y, s, fb, tb);
      }
      // Five entries per simulation, with F unscaled. Three simulations give 15, and an unfound
      // point gives −1, −1000, −1000, −1000, −1000.
      for (double v : {F, y * 1000, s * 1000, fb * 1000, tb * 1000}) states[k].push_back(v);
    }
    // The record is saved after each simulation, in order, as the driver run is expected to do.
    drivers::SaveAll(record, model, i);
  }
  return states;
}

std::vector<std::vector<double>> YieldByMembers(clsSimpleModel& model, long n) {
  const clsYieldReferencePoints& c = *model.YieldReferencePoints();
  // States 0 to 3 in this order, with the unexploited state at index 4.
  const bool requested[] = {c.DoMSY(), c.DoSSBTarget(), c.DoFishableBiomassTarget(),
                            c.DoTotalBiomassTarget()};
  const double target[] = {0, c.SSBTarget(), c.FishableBiomassTarget(), c.TotalBiomassTarget()};
  std::vector<std::vector<double>> states(5);
  clsSimulationParameters record;
  record.NumSimulations(n);
  clsStockState zero;
  model.RandSeed()->Reset();
  for (long i = 1; i <= n; ++i) {
    model.GenerateNewValues();
    double s0 = 0, f0 = 0, t0 = 0, r0 = 0;
    const bool ok = model.EquilNoFishing(zero, &s0, &f0, &t0, &r0);
    // Four entries per simulation: three simulations give 12.
    for (double v : {r0, s0, f0, t0}) states[4].push_back(v);
    for (int k = 0; k < 4; ++k) {
      if (!requested[k]) continue;
      double F = -1, y = -1, s = -1, fb = -1, tb = -1, r = -1;
      if (!ok) {
        // Without an equilibrium every field is −2. Recruitment is −2e6 so that dividing by 1e6
        // also stores −2.
        F = y = s = fb = tb = -2;
        r = -2e6;
      } else if (k == 0) {
        model.CalculateMSY(F, y, s, fb, tb, r);
      } else {
        // k − 1 selects 0 for SSB, 1 for fishable and 2 for total biomass.
        model.BiomassTargetFind(zero, target[k], k - 1, F, y, s, fb, tb, r);
      }
      // Six entries per simulation, recruitment in millions. An unfound target keeps r at −1 and
      // stores −0.000001 in the third slot.
      for (double v : {F, y, r / 1e6, s, fb, tb}) states[k].push_back(v);
    }
    drivers::SaveAll(record, model, i);
  }
  return states;
}

class ReferencePoints : public ::testing::Test {
 protected:
  void SetUp() override {
    // Three simulations unless a test sets another count.
    services_.model.NumSimulations()->Value(3);
    services_.model.RandSeed()->FixedSeed(5);
    services_.model.RandSeed()->UseFixedSeed(true);
  }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  RecordingServices services_;
};

TEST_F(ReferencePoints, PerRecruitRunStoresTheMembersValuesAtEveryThreadCount) {
  drivertest::EveryValueUncertain(services_.model);
  ChooseYPR(services_.model, true, 0.1);
  // The count must match the member recomputation so that both cover the same simulations.
  services_.model.NumSimulations()->Value(24);
  // Computed once before the driver runs. Each run is expected to restart from the same fixed
  // seed.
  const auto expected = YPRByMembers(services_.model, 24);
  for (const unsigned threads : {1u, 4u}) {
    OK<frmYPRReferencePoints>();
    clsDrivers(services_, threads).EqmYPRReferencePoints();
    ASSERT_EQ(services_.points.size(), 1u) << threads;
    const RecordingServices::ShownPoints& shown = services_.points[0];
    EXPECT_EQ(shown.NumSimulations, 24);
    for (std::size_t k = 0; k < expected.size(); ++k) {
      EXPECT_TRUE(shown.States[k] == expected[k]) << threads << " state " << k;
    }
    // F0.x at 0.1 is F0.1.
    EXPECT_TRUE(shown.States[2] == shown.States[1]);
    EXPECT_TRUE(shown.Targets.doF0pt1 && shown.Targets.doF0ptX && shown.Targets.DoMaximumYPR);
    EXPECT_EQ(shown.Targets.Value0ptX, 0.1);
    EXPECT_EQ(shown.Targets.SSBTarget, 0.4);
    EXPECT_EQ(shown.Targets.FishableBiomassTarget, 0.3);
    EXPECT_EQ(shown.Targets.TotalBiomassTarget, 0.5);
    EXPECT_EQ(services_.events.front(), "lock");
    // The third status line announces the count.
    EXPECT_EQ(services_.status[2],
              "Calculating yield-per-recruit reference points: 24 simulations");
    EXPECT_EQ(services_.status.back(), "Yield reference points calculated");
    // The last progress value is the simulation count.
    EXPECT_EQ(services_.values.back(), 24);
    // Cleared so that the four-thread run is checked on its own.
    services_.points.clear();
    services_.status.clear();
    services_.events.clear();
  }
}

TEST_F(ReferencePoints, NoneRequestedStoresTheUnexploitedStateAloneAndUnfoundPointsAreMarked) {
  ChooseYPR(services_.model, false);
  OK<frmYPRReferencePoints>();
  clsDrivers(services_, 4).EqmYPRReferencePoints();
  ASSERT_EQ(services_.points.size(), 1u);
  // With nothing requested, only the unexploited state is filled.
  for (int k = 0; k < 6; ++k) EXPECT_TRUE(services_.points[0].States[k].empty()) << k;
  // Three per-recruit values for each of three simulations, all positive.
  ASSERT_EQ(services_.points[0].States[6].size(), 9u);
  for (double v : services_.points[0].States[6]) EXPECT_GT(v, 0);
  const clsTargets& targets = services_.points[0].Targets;
  EXPECT_FALSE(targets.doF0pt1 || targets.doF0ptX || targets.DoMaximumYPR || targets.DoSSBTarget);

  // A total biomass per recruit that never falls so low: F -1, the rest -1000.
  clsYPRReferencePoints& c = *services_.model.YPRReferencePoints();
  c.DoTotalBiomassTarget(true);
  c.TotalBiomassTarget(0.000001);
  OK<frmYPRReferencePoints>();
  clsDrivers(services_, 1).EqmYPRReferencePoints();
  ASSERT_EQ(services_.points.size(), 2u);
  const std::vector<double>& total = services_.points[1].States[5];
  ASSERT_EQ(total.size(), 15u);
  // Every fifth entry is the F of −1; the scaled fields are −1 × 1000.
  for (std::size_t j = 0; j < total.size(); ++j) EXPECT_EQ(total[j], j % 5 == 0 ? -1 : -1000) << j;
}

TEST_F(ReferencePoints, YieldRunStoresTheMembersValuesAtEveryThreadCount) {
  drivertest::EveryValueUncertain(services_.model);
  ChooseYield(services_.model, true);
  services_.model.NumSimulations()->Value(16);
  const auto expected = YieldByMembers(services_.model, 16);
  // Read after the member recomputation, so these are the last simulation's values.
  const double r0 = services_.model.SRR()->R0();
  const double ssb0 = services_.model.SRR()->SSB0();
  for (const unsigned threads : {1u, 4u}) {
    OK<frmYieldReferencePoints>();
    clsDrivers(services_, threads).EqmYieldReferencePoints();
    ASSERT_EQ(services_.points.size(), 1u) << threads;
    for (std::size_t k = 0; k < expected.size(); ++k) {
      EXPECT_TRUE(services_.points[0].States[k] == expected[k]) << threads << " state " << k;
    }
    // The relationship keeps the last simulation's values, as on one thread.
    EXPECT_EQ(services_.model.SRR()->R0(), r0) << threads;
    EXPECT_EQ(services_.model.SRR()->SSB0(), ssb0) << threads;
    const clsTargets& t = services_.points[0].Targets;
    EXPECT_TRUE(t.DoSSBTarget && t.DoFishableBiomassTarget && t.DoTotalBiomassTarget);
    EXPECT_FALSE(t.doF0pt1 || t.doF0ptX || t.DoMaximumYPR);
    // The status wording differs from the per-recruit run, but the final line is the same.
    EXPECT_EQ(services_.status[2], "Calculating yield reference points: 16 simulations");
    EXPECT_EQ(services_.status.back(), "Yield reference points calculated");
    services_.points.clear();
    services_.status.clear();
  }
}

TEST_F(ReferencePoints, WithoutARelationshipEveryRequestedFieldIsMinusTwo) {
  ChooseYield(services_.model, false);
  clsYieldReferencePoints& c = *services_.model.YieldReferencePoints();
  c.DoMSY(true);
  c.DoTotalBiomassTarget(true);
  c.TotalBiomassTarget(0.000001);
  OK<frmYieldReferencePoints>();
  clsDrivers(services_, 4).EqmYieldReferencePoints();
  ASSERT_EQ(services_.points.size(), 1u);
  // An unreachable target: F, yield and biomasses -1, recruitment -0.000001.
  const std::vector<double>& total = services_.points[0].States[3];
  // Six entries for each of three simulations.
  ASSERT_EQ(total.size(), 18u);
  for (std::size_t j = 0; j < total.size(); ++j) {
    EXPECT_EQ(total[j], j % 6 == 2 ? -0.000001 : -1) << j;
  }

  // Without a relationship there is no equilibrium, so every requested field takes the −2 path.
  services_.model.SRR()->SRRType(srrNone);
  const CrossCheckDialogFactory previous =
      SetCrossCheckDialogFactory([] { return std::make_unique<IgnoringCheck>(); });
  OK<frmYieldReferencePoints>();
  clsDrivers(services_, 4).EqmYieldReferencePoints();
  SetCrossCheckDialogFactory(previous);
  ASSERT_EQ(services_.points.size(), 2u);
  const auto& states = services_.points[1].States;
  // MSY and total biomass were requested: 18 entries each, all −2.
  for (int k : {0, 3}) {
    ASSERT_EQ(states[k].size(), 18u) << k;
    for (double v : states[k]) EXPECT_EQ(v, -2) << k;
  }
  // Unrequested states stay empty.
  EXPECT_TRUE(states[1].empty() && states[2].empty());
  ASSERT_EQ(states[4].size(), 12u);
  // The unexploited state is still stored, as zeros: four per simulation.
  for (double v : states[4]) EXPECT_EQ(v, 0);
}

TEST_F(ReferencePoints, CancelInTheLastSimulationEndsCancelledWithoutAWindow) {
  ChooseYPR(services_.model, true);
  OK<frmYPRReferencePoints>();
  clsDrivers(services_, 1).EqmYPRReferencePoints();
  // The first run is made only to count the polls a full run takes.
  const long polls = services_.polls;  // the last is the one after the loop
  services_.points.clear();
  services_.polls = 0;
  // Cancels at the last poll inside the loop, that is during the third simulation.
  services_.cancelAtPoll = polls - 1;
  OK<frmYPRReferencePoints>();
  clsDrivers(services_, 1).EqmYPRReferencePoints();
  EXPECT_TRUE(services_.points.empty());
  EXPECT_EQ(services_.status.back(), "Yield reference points cancelled");
  ASSERT_FALSE(services_.values.empty());
  // Progress had reached 2 of 3 when the cancel came.
  EXPECT_EQ(services_.values.back(), 2);
  ASSERT_GE(services_.events.size(), 2u);
  EXPECT_EQ(services_.events.back(), "focus");
  // The run ends by unlocking and then returning focus.
  EXPECT_EQ(services_.events[services_.events.size() - 2], "unlock");
}

TEST_F(ReferencePoints, OneSimulationOpensAndClosesTheProgressOnce) {
  services_.model.NumSimulations()->Value(1);
  ChooseYield(services_.model, true);
  OK<frmYieldReferencePoints>();
  clsDrivers(services_, 4).EqmYieldReferencePoints();
  // Progress opens at 0 and closes at 1, with nothing in between.
  EXPECT_EQ(services_.values, (std::vector<short>{0, 1}));
  ASSERT_EQ(services_.points.size(), 1u);
  EXPECT_EQ(services_.points[0].NumSimulations, 1);
}

TEST_F(ReferencePoints, ACancelledCrossCheckUnlocksAndNoToTheDrawsEndsCancelled) {
  const CrossCheckDialogFactory previous =
      SetCrossCheckDialogFactory([] { return std::make_unique<CancelledCheck>(); });
  // An entered length of 1000 makes the cross-check speak up.
  services_.model.AgesAndLengths()->Lc()->Value(1000);
  services_.model.AgesAndLengths()->CaptureAgeOrLength(alEnterLength);
  clsDrivers(services_, 1).EqmYPRReferencePoints();
  // The cancelled check still locks and unlocks, then returns focus, and writes no status line.
  EXPECT_EQ(services_.events, (std::vector<std::string>{"lock", "unlock", "focus"}));
  EXPECT_TRUE(services_.status.empty());

  SetCrossCheckDialogFactory([] { return std::make_unique<IgnoringCheck>(); });
  boxes_.Answer(7);  // No: stop looking for valid lengths
  OK<frmYieldReferencePoints>();
  clsDrivers(services_, 4).EqmYieldReferencePoints();
  SetCrossCheckDialogFactory(previous);
  // Exactly one box was shown: the question about the draws.
  EXPECT_EQ(boxes_.Count(), 1u);
  EXPECT_TRUE(services_.points.empty());
  EXPECT_EQ(services_.status.back(), "Yield reference points cancelled");
}

}  // namespace
