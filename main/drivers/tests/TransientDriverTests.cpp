/*
 * Checks that the yearly projection run through clsDrivers writes absolute and relative result
 * files whose bytes match, at one thread and at four, those of a plain loop over the model's own
 * members. It also covers one simulation without randomness, a drawn steepness alone, a No to the
 * draws and a schedule out of range. ByMembers builds the expected bytes, OK answers the schedule
 * dialog before each run, and the Projections fixture fixes the seed so that both paths draw the
 * same sequence.
 */
#include <gtest/gtest.h>

#include "fishing/clsTransientFishing.h"
#include "fishing/frmTransient.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/drivers/ReferencePointFrame.h"
#include "main/drivers/clsDrivers.h"
#include "main/drivers/tests/DriverTestSupport.h"
#include "main/model/CrossCheckDialog.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "parameters/clsRandSeed.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "results/clsTransientResults.h"
#include "stock/clsStockState.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Seams.h"

namespace {

using drivertest::CancelledCheck;
using drivertest::Doubles;
using drivertest::IgnoringCheck;
using drivertest::RecordingServices;

// The schedule dialog answered with OK as it stands.
void OK() {
  // Every driver run below is preceded by its own call, since each run opens the schedule dialog.
  testsupport::OnDialog<frmTransient>([](frmTransient& f) {
    f.mblnOK = true;
    f.accept();
  });
}

// The projections as the engine's members give them in the run's order.
std::pair<std::string, std::string> ByMembers(clsSimpleModel& model, long n) {
  clsTransientFishing& fishing = *model.TransientFishing();
  const long NY = fishing.NumYears();
  clsTransientResults results;
  // The seed is reset first so this loop draws the same values the driver draws from the fixed
  // seed.
  model.RandSeed()->Reset();
  results.DoResults(true);
  results.NumSimulations(n);
  results.NumYears(NY);
  std::vector<double> F;
  // There is one F for each year from 0 to NY inclusive, so each quantity vector has NY + 1
  // entries.
  for (long y = 0; y <= NY; ++y) F.push_back(fishing.FInYear(y));
  clsStockState zero;
  for (long s = 1; s <= n; ++s) {
    model.GenerateNewValues();
    double b[4] = {0, 0, 0, 0};  // SSB0, fishable B0, total B0, R0
    bool ok = model.EquilNoFishing(zero, &b[0], &b[1], &b[2], &b[3]);
    // The parameters are saved for every simulation s, even when its equilibrium failed.
    drivers::SaveAll(*results.Parameters(), model, s);
    std::vector<std::vector<double>> q(5, std::vector<double>(F.size(), 0.0));
    if (ok) ok = model.SimulateFishing(zero, NY, F, q[0], q[1], q[2], q[3], q[4]);
    for (auto& quantity : q) {
      // A failed equilibrium or projection still appends a row, filled with zeros, so each of the
      // n simulations keeps its place in both files.
      for (double& v : quantity) v = ok ? v : 0;
    }
    // Recruitment (q[1]) is written in millions, and the scaling happens before the absolute
    // append, so the relative values are divided from the scaled figure too.
    for (double& r : q[1]) r = r / 1e6;
    results.AppendYieldResults(q[0], q[1], q[2], q[3], q[4]);
    // These are the divisors in SimulateFishing's output order: yield and fishable biomass over
    // fishable B0, recruitment over R0, SSB over SSB0, and total biomass over total B0.
    const double by[] = {b[1], b[3], b[0], b[1], b[2]};
    // This is skipped when ok is false, so a failed simulation's zeros are never divided by
    // equilibrium values that may be zero.
    for (int m = 0; ok && m < 5; ++m) {
      for (double& v : q[m]) v = v / by[m];
    }
    results.AppendYieldZeroResults(q[0], q[1], q[2], q[3], q[4]);
  }
  return {drivertest::Bytes(results.AbsoluteFile().Path()),
          drivertest::Bytes(results.RelativeFile().Path())};
}

class Projections : public ::testing::Test {
 protected:
  void SetUp() override {
    // The defaults are three simulations and fixed seed 9. Individual tests raise the count
    // through ExpectTheMembersBytes or set it directly.
    services_.model.NumSimulations()->Value(3);
    services_.model.RandSeed()->FixedSeed(9);
    services_.model.RandSeed()->UseFixedSeed(true);
  }

  void ExpectTheMembersBytes(long n) {
    services_.model.NumSimulations()->Value(n);
    // The expected bytes are computed once. ByMembers resets the seed itself, and each driver run
    // must start from the same fixed seed to match them.
    const auto expected = ByMembers(services_.model, n);
    // The same expected bytes must come out at both thread counts, so the thread count may never
    // change the files.
    for (const unsigned threads : {1u, 4u}) {
      OK();
      clsDrivers(services_, threads).TransientYealyFishing();
      ASSERT_EQ(services_.transient.size(), 1u) << threads;
      EXPECT_TRUE(services_.transient[0].Absolute == expected.first) << threads;
      EXPECT_TRUE(services_.transient[0].Relative == expected.second) << threads;
      EXPECT_EQ(services_.status.back(), "Yearly projection calculations... finished");
      // The results are cleared so the size check for the next thread count sees only its own run.
      services_.transient.clear();
    }
  }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  RecordingServices services_;
};

TEST_F(Projections, RecruitmentVariabilityGivesTheMembersBytesAtEveryThreadCount) {
  // Drawing Tm, alpha and steepness gives every simulation different values, so the byte
  // comparison covers varied runs.
  drivertest::Uncertain(services_.model.AgesAndLengths()->Tm(), 0.1);
  drivertest::Uncertain(services_.model.LengthWeight()->Alpha(), 0.1);
  drivertest::Uncertain(services_.model.SRR()->BevHoltSteepness()->Steepness(), 0.05);
  ExpectTheMembersBytes(20);
}

TEST_F(Projections, AStockEmptiedByTheScheduleDrawsNoRecruitsAndStillGivesTheMembersBytes) {
  drivertest::EmptyingSchedule(services_.model);
  // The cross-check dialog is swapped for one that ignores the check, and the previous factory is
  // restored after the comparison.
  const CrossCheckDialogFactory previous =
      SetCrossCheckDialogFactory([] { return std::make_unique<IgnoringCheck>(); });
  ExpectTheMembersBytes(12);
  SetCrossCheckDialogFactory(previous);
  // The stock is gone from year 4 on: no yield, no recruits.
  const std::vector<double> absolute = Doubles(ByMembers(services_.model, 1).first);
  EXPECT_EQ(absolute.at(6), 0);
  EXPECT_EQ(absolute.at(7 + 6), 0);
}

TEST_F(Projections, WithoutRandomnessOneSimulationRunsAndRelativeRecruitmentStartsAtOne) {
  clsSimpleModel& model = services_.model;
  // Certain removes every drawn value, so the driver runs one simulation although 50 are asked
  // for, as the status, progress maximum and NumSimulations show.
  drivertest::Certain(model);
  services_.model.NumSimulations()->Value(50);
  clsTransientFishing& fishing = *services_.model.TransientFishing();
  fishing.StartF(0);
  fishing.NumYears(4);
  OK();
  clsDrivers(services_, 4).TransientYealyFishing();
  ASSERT_EQ(services_.transient.size(), 1u);
  ASSERT_GE(services_.status.size(), 3u);
  EXPECT_EQ(services_.status[2], "Calculating yearly fishing: 1 simulations");
  ASSERT_GE(services_.events.size(), 3u);
  EXPECT_EQ(services_.events[2], "max 1");
  // The progress goes from 0 to 1, one step for the single simulation.
  EXPECT_EQ(services_.values, (std::vector<short>{0, 1}));
  EXPECT_EQ(services_.transient[0].NumSimulations, 1);
  EXPECT_EQ(services_.transient[0].NumFLevels, 4);
  // Five quantities of years 0 to 4, absolute then relative.
  const std::vector<double> relative = Doubles(services_.transient[0].Relative);
  // That is 5 quantities times 5 years, with NumYears 4 giving years 0 to 4, stored quantity by
  // quantity: index 5 is recruitment in year 0 and index 10 is SSB in year 0.
  ASSERT_EQ(relative.size(), 25u);
  EXPECT_NEAR(relative[5], 1, 1e-9);   // recruitment, year 0
  EXPECT_NEAR(relative[10], 1, 1e-9);  // SSB, year 0
  const std::vector<double> absolute = Doubles(services_.transient[0].Absolute);
  // Recruitment in years 0 and 1 is divided by the same R0, so absolute over relative must agree
  // between them.
  EXPECT_NEAR(absolute[5] / relative[5], absolute[6] / relative[6], 1e-9);
}

// Only the relationship's steepness is drawn: the projections still vary between simulations.
TEST_F(Projections, AnUncertainSteepnessAloneMakesEverySimulation) {
  clsSimpleModel& model = services_.model;
  drivertest::Certain(model);
  drivertest::Uncertain(model.SRR()->BevHoltSteepness()->Steepness(), 0.2);
  model.NumSimulations()->Value(4);
  clsTransientFishing& fishing = *model.TransientFishing();
  fishing.StartF(0.2);
  fishing.NumYears(4);
  OK();
  clsDrivers(services_, 1).TransientYealyFishing();
  ASSERT_EQ(services_.transient.size(), 1u);
  ASSERT_GE(services_.status.size(), 3u);
  EXPECT_EQ(services_.status[2], "Calculating yearly fishing: 4 simulations");
  EXPECT_EQ(services_.transient[0].NumSimulations, 4);
  // Five quantities of years 0 to 4 a simulation: the SSB of year 0 differs between the first two.
  const std::vector<double> absolute = Doubles(services_.transient[0].Absolute);
  // That is 4 simulations of 25 values each, so index 25 + 10 is the second simulation's SSB in
  // year 0.
  ASSERT_EQ(absolute.size(), 4u * 25u);
  EXPECT_NE(absolute[10], absolute[25 + 10]);
}

TEST_F(Projections, NoToTheDrawsEndsCancelledAndAScheduleOutOfRangeIsRefused) {
  clsAgesAndLengths& ages = *services_.model.AgesAndLengths();
  // A length at capture of 1000 makes the draws fail their check, and the box is answered No, so
  // the run ends cancelled with no results.
  ages.CaptureAgeOrLength(alEnterLength);
  ages.Lc()->Value(1000);
  boxes_.Answer(7);
  const CrossCheckDialogFactory previous =
      SetCrossCheckDialogFactory([] { return std::make_unique<IgnoringCheck>(); });
  OK();
  clsDrivers(services_, 4).TransientYealyFishing();
  EXPECT_EQ(boxes_.Count(), 1u);
  EXPECT_TRUE(services_.transient.empty());
  EXPECT_EQ(services_.status.back(), "Yearly projection calculations... cancelled");
  ASSERT_FALSE(services_.values.empty());
  EXPECT_EQ(services_.values.back(), 3);  // the progress closes
  EXPECT_EQ(services_.events.back(), "focus");

  services_.events.clear();
  // 2001 years puts the schedule out of range. After its box, the run gets as far as the focus
  // event and raises no progress events.
  services_.model.TransientFishing()->NumYears(2001);
  boxes_.Answer(1);
  OK();
  clsDrivers(services_, 4).TransientYealyFishing();
  // The default cross-check dialog is restored only after both runs, since both need the ignoring
  // check.
  SetCrossCheckDialogFactory(previous);
  EXPECT_EQ(boxes_.Count(), 2u);
  EXPECT_EQ(services_.events, (std::vector<std::string>{"focus"}));
}

}  // namespace
