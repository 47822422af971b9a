/*
 * Runs the Equilibrium drivers against RecordingServices, which records status lines, lock and
 * focus events, progress values and the bytes of the result files handed to ShowResults. The
 * fixture fixes three simulations and seed 7. Range answers the settings dialog before each
 * command starts, so each test sets the dialog, runs a fresh clsDrivers on a chosen thread count
 * and then reads the records. Cross-check outcomes are chosen by swapping the dialog factory, and
 * Cancel by the poll at which the recorded progress reports it. Result files are read as doubles
 * laid out by simulation, then quantity, then F level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "equilibrium/clsEquilibrium.h"
#include "equilibrium/frmEquilibrium.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/drivers/FCurveFrame.h"
#include "main/drivers/clsDrivers.h"
#include "main/drivers/tests/DriverTestSupport.h"
#include "main/model/CrossCheckDialog.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "parameters/clsRandSeed.h"
#include "platform/Folders.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "results/clsYPRvFResults.h"
#include "results/clsYieldvFResults.h"
#include "stock/clsStockState.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Seams.h"

namespace {

using drivertest::Doubles;
using drivertest::RecordingServices;

using drivertest::CancelledCheck;
using drivertest::IgnoringCheck;

// Each test gets a fresh RecordingServices, but every command within one test appends to the same
// lists.
class Drivers : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fixed seed 7 makes each run's draws repeatable, which the byte comparisons below rely on.
    services_.model.NumSimulations()->Value(3);
    services_.model.RandSeed()->FixedSeed(7);
    services_.model.RandSeed()->UseFixedSeed(true);
  }

  // The settings dialog answered with this range (OK) or cancelled (null start).
  static void Range(const char* start, const char* end, const char* step) {
    // The answer is set up before the command runs and is given when the command shows
    // frmEquilibrium.
    testsupport::OnDialog<frmEquilibrium>([=](frmEquilibrium& f) {
      if (start == nullptr) {
        testsupport::Click(f, "cmdCancel");
        return;
      }
      testsupport::TypeInto(f, "txtStartF", start);
      testsupport::TypeInto(f, "txtEndF", end);
      testsupport::TypeInto(f, "txtStepF", step);
      testsupport::Click(f, "cmdOK");
    });
  }

  // The record of quantity q (of `quantities`) at level j (from 1) of simulation s (from 1).
  static double At(const std::string& file, long levels, int quantities, long s, int q, long j) {
    // Per simulation there are `quantities` blocks of `levels` doubles: with levels 11 and
    // quantities 4, simulation 1, quantity 0, level 11 reads index 10, while quantity 1 at level 1
    // reads index 11; at throws on a short file.
    return Doubles(file).at(static_cast<std::size_t>(((s - 1) * quantities + q) * levels + j - 1));
  }

  testsupport::DriveC drive_;
  // Answers message boxes with a chosen code and counts the boxes shown.
  testsupport::MessageBoxes boxes_;
  RecordingServices services_;
};

TEST_F(Drivers, ACancelledCrossCheckChangesNothing) {
  services_.model.VonBertalanffy()->T0()->Value(11);  // a heeded warning opens the dialog
  // The factory is swapped by hand and restored right after the run, before any expectation.
  const CrossCheckDialogFactory previous =
      SetCrossCheckDialogFactory([] { return std::make_unique<CancelledCheck>(); });
  clsDrivers(services_, 1).EqmYPRvF();
  SetCrossCheckDialogFactory(previous);
  EXPECT_TRUE(services_.status.empty());
  // No lock, progress or status: the command stops at the cross-check and only hands the focus
  // back.
  EXPECT_EQ(services_.events, (std::vector<std::string>{"focus"}));
  EXPECT_TRUE(services_.shown.empty());
}

TEST_F(Drivers, CancelledSettingsEndTheCommandAndAlteredOnesMarkTheParametersUnsaved) {
  // Cancel in the settings dialog gives two status lines and the focus, with no lock or progress.
  Range(nullptr, nullptr, nullptr);
  clsDrivers(services_, 1).EqmYieldvF();
  EXPECT_EQ(services_.status, (std::vector<std::string>{"Enter fishing mortality range",
                                                        "Fishing mortality range... cancelled"}));
  EXPECT_EQ(services_.events, (std::vector<std::string>{"focus"}));

  // Cleared so the second command's records start at index 0.
  services_.status.clear();
  services_.events.clear();
  services_.model.NumSimulations()->Value(1);
  Range("0", "0.3", "0.1");
  clsDrivers(services_, 1).EqmYPRvF();
  ASSERT_GE(services_.events.size(), 3u);
  // ResultOfShowingForm with code 2 appends " altered" and the unsaved marker, which comes before
  // the run's lock.
  EXPECT_EQ(services_.events[0], "unsaved");
  EXPECT_EQ(services_.events[1], "lock");
  EXPECT_EQ(services_.events.back(), "focus");
  // status[0] is the prompt for the range, so the altered line sits at index 1.
  EXPECT_EQ(services_.status.at(1), "Fishing mortality range altered");
  EXPECT_EQ(services_.status.at(2),
            "Calculating yield-per-recruit v fishing mortality: 1 simulations");
  EXPECT_EQ(services_.status.back(),
            "Calculating yield-per-recruit v fishing mortality... finished");
  ASSERT_EQ(services_.shown.size(), 1u);
  EXPECT_EQ(services_.shown[0].NumFLevels, 4);  // 0, 0.1, 0.2, 0.3
  // Progress is set to 0 before the simulations and to 1 after the only one.
  EXPECT_EQ(services_.values, (std::vector<short>{0, 1}));
}

TEST_F(Drivers, CancelInTheFirstSimulationAppendsNothingAndLeavesNoFile) {
  const long before = drivertest::TempResultFilesNow();
  for (const long poll : {1L, 4L}) {  // inside the F loop; after it, before the append
    // CancelPressed latches once polls reaches cancelAtPoll, so all three are reset for each
    // round.
    services_.cancelAtPoll = poll;
    services_.polls = 0;
    services_.cancelled = false;
    Range("0", "0.3", "0.1");
    clsDrivers(services_, 1).EqmYieldvF();
    EXPECT_EQ(services_.status.back(), "Calculating yield at equilibrium... cancelled");
    EXPECT_TRUE(services_.shown.empty());
    // Only the starting value reaches the progress: the cancelled first simulation never reports
    // done.
    EXPECT_EQ(services_.values, (std::vector<short>{0}));
    EXPECT_EQ(services_.events.back(), "focus");
    // No tmp*.tmp file is left: the count matches the one taken before both rounds.
    EXPECT_EQ(drivertest::TempResultFilesNow(), before);
    services_.values.clear();
  }
}

TEST_F(Drivers, CancelOnFourThreadsEndsTheRunCancelled) {
  services_.model.NumSimulations()->Value(200);
  // With 200 simulations over many levels, the third poll falls while the four threads are still
  // working.
  services_.cancelAtPoll = 3;
  Range("0", "2", "0.01");
  clsDrivers(services_, 4).EqmYieldvF();
  EXPECT_EQ(services_.status.back(), "Calculating yield at equilibrium... cancelled");
  EXPECT_TRUE(services_.shown.empty());
  ASSERT_GE(services_.events.size(), 2u);
  EXPECT_EQ(services_.events.back(), "focus");
  // The lock taken for the run is released before focus returns, even on Cancel.
  EXPECT_EQ(services_.events[services_.events.size() - 2], "unlock");
}

TEST_F(Drivers, NoToTheSearchForValidLengthsEndsTheRunCancelled) {
  clsAgesAndLengths& ages = *services_.model.AgesAndLengths();
  ages.CaptureAgeOrLength(alEnterLength);
  ages.Lc()->Value(1000);  // beyond any Linfinity drawn
  boxes_.Answer(7);        // No: stop looking
  Range("0", "0.3", "0.1");
  // IgnoringCheck turns off every heeded warning, so the cross-check passes and the search for
  // valid lengths is reached.
  const CrossCheckDialogFactory previous =
      SetCrossCheckDialogFactory([] { return std::make_unique<IgnoringCheck>(); });
  clsDrivers(services_, 1).EqmYPRvF();
  SetCrossCheckDialogFactory(previous);
  // Exactly one box: the No answer ends the search at its first question.
  EXPECT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(services_.status.back(),
            "Calculating yield-per-recruit v fishing mortality... cancelled");
  EXPECT_TRUE(services_.shown.empty());
}

// Between two runs the private temporary folder goes, or a link to another folder takes its name:
// the next run writes into a new private folder only, and its results are those of the first.
TEST_F(Drivers, ARunAfterItsTemporaryFolderWentOrWasTakenWritesOnlyIntoANewPrivateOne) {
  namespace fs = std::filesystem;
  Range("0", "0.3", "0.1");
  clsDrivers(services_, 1).EqmYieldvF();
  ASSERT_EQ(services_.shown.size(), 1u);
  // The first run's bytes are the reference; the fixed seed makes later runs equal to it.
  const RecordingServices::Shown first = services_.shown[0];
  // Must stay empty, showing that no run wrote through the link.
  testsupport::TempDir elsewhere;
  for (const bool link : {false, true}) {
    SCOPED_TRACE(link ? "taken by a link to another folder" : "removed");
    const fs::path old = platform::TempFolder();
    // Deletes the private folder and its contents; in the link round a symlink to elsewhere then
    // takes its path.
    fs::remove_all(old);
    if (link) fs::create_directory_symlink(elsewhere.Path(), old);
    Range("0", "0.3", "0.1");
    clsDrivers(services_, 1).EqmYieldvF();
    EXPECT_EQ(services_.status.back(), "Calculating yield at equilibrium... finished");
    ASSERT_FALSE(services_.shown.empty());
    const RecordingServices::Shown& run = services_.shown.back();
    EXPECT_EQ(run.Absolute, first.Absolute);
    EXPECT_EQ(run.Relative, first.Relative);
    // The absolute file lies one folder below the temporary folder, so two parent_path steps reach
    // it.
    const fs::path folder = fs::path(run.AbsolutePath).parent_path().parent_path();
    EXPECT_NE(folder, old);
    EXPECT_EQ(folder, fs::path(platform::TempFolder()));
    EXPECT_FALSE(fs::is_symlink(folder));
    // The new folder gives read, write and search to its owner and nothing to anyone else.
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
    // Removes the link so nothing is left pointing at elsewhere.
    if (link) fs::remove(old);
  }
}

TEST_F(Drivers, TheGridCountsLevelsWithTheTolerance) {
  // 0.3 / 0.1 is 2.9999999999999996 in doubles, so counting 4 levels needs the tolerance; an end
  // below the start gives 0 levels and an end equal to the start gives 1.
  const struct {
    double start, step, end;
    long levels;
  } cases[] = {{0, 0.1, 0.3, 4},
               {0.5, 0.1, 0.5, 1},
               {0, 0.1, 2, 21},
               {1, 0.1, 0.5, 0},
               {0, 1e-7, 100, 100001}};
  for (const auto& c : cases) {
    // The end is streamed on failure to tell the cases apart.
    EXPECT_EQ(drivers::NumFLevels(c.start, c.step, c.end), c.levels) << c.end;
  }
  EXPECT_EQ(drivers::NumFLevels(0, 0, 1), 0);  // no quotient at all
}

TEST_F(Drivers, PerRecruitLevelsRunningSumsAndRelativeValuesOfOne) {
  services_.model.NumSimulations()->Value(1);
  services_.model.AgesAndLengths()->Tc()->Value(12);  // fished before maturity
  Range("0", "1", "0.1");
  clsDrivers(services_, 1).EqmYPRvF();
  ASSERT_EQ(services_.shown.size(), 1u);
  const RecordingServices::Shown& shown = services_.shown[0];
  // 0 to 1 in steps of 0.1 gives 11 levels.
  ASSERT_EQ(shown.NumFLevels, 11);
  // Level 11 is evaluated at ten additions of 0.1, not at 1.
  double F = 0;
  for (int k = 0; k < 10; ++k) F = F + 0.1;
  ASSERT_EQ(F, 0.9999999999999999);
  // Resetting the seed and drawing once repeats the values of the run's only simulation.
  services_.model.RandSeed()->Reset();
  services_.model.GenerateNewValues();
  // Absolute yield per recruit is stored times 1000.
  EXPECT_EQ(At(shown.Absolute, 11, 4, 1, 0, 11), 1000 * services_.model.YieldPerRecruit(F));
  EXPECT_EQ(At(shown.Absolute, 11, 4, 1, 0, 1), 0);
  // At F 0 each biomass equals its unexploited value, so every relative biomass is exactly 1 and
  // relative yield is 0.
  for (int q = 1; q <= 3; ++q) EXPECT_EQ(At(shown.Relative, 11, 4, 1, q, 1), 1.0) << q;
  EXPECT_EQ(At(shown.Relative, 11, 4, 1, 0, 1), 0);
  // Yield per recruit is relative to the unexploited fishable biomass per recruit.
  double ssb0 = 0, fishable0 = 0;
  services_.model.YieldPerRecruit(0, &ssb0, &fishable0);
  // With fishable0 above 1.5 times ssb0, a yield divided by SSB instead would fail the check
  // below.
  ASSERT_GT(fishable0, 1.5 * ssb0);
  const double relative = services_.model.YieldPerRecruit(F) / fishable0;
  EXPECT_NEAR(At(shown.Relative, 11, 4, 1, 0, 11), relative, 1e-12 * relative);
}

TEST_F(Drivers, YieldAppendsRecruitmentInMillionsAndZerosBeyondCollapse) {
  clsSimpleModel& model = services_.model;
  // Nothing is drawn and recruitment has no CV, so the one simulation uses R0 2000000 exactly.
  for (const auto& value :
       {model.SRR()->BevHoltSteepness()->R0(), model.VonBertalanffy()->Linfinity(),
        model.VonBertalanffy()->K(), model.NaturalMortality()->FixedNaturalMortality()->FixedM()}) {
    value->UseUncertain(false);
  }
  model.SRR()->RecruitmentCV(0);
  model.SRR()->BevHoltSteepness()->R0()->Value(2000000);
  model.NumSimulations()->Value(1);
  Range("0", "20", "0.1");
  clsDrivers(services_, 1).EqmYieldvF();
  ASSERT_EQ(services_.shown.size(), 1u);
  const RecordingServices::Shown& shown = services_.shown[0];
  const long L = shown.NumFLevels;
  ASSERT_EQ(L, 201);
  // Quantity 1 is recruitment in millions: 2000000 / 1e6 = 2 at level 1 (F 0), read at index
  // (0*5+1)*201 = 201.
  EXPECT_NEAR(At(shown.Absolute, L, 5, 1, 1, 1), 2, 1e-6);
  EXPECT_NEAR(At(shown.Relative, L, 5, 1, 1, 1), 1, 1e-9);
  for (int q = 2; q <= 4; ++q) EXPECT_NEAR(At(shown.Relative, L, 5, 1, q, 1), 1, 1e-9);
  // Yield is positive at F 0.1, so the zeros at level 201 come from collapse, not from an empty
  // file.
  EXPECT_GT(At(shown.Absolute, L, 5, 1, 0, 2), 0);
  for (int q = 0; q < 5; ++q) {
    EXPECT_EQ(At(shown.Absolute, L, 5, 1, q, L), 0) << q;  // F 20 empties the stock
    EXPECT_EQ(At(shown.Relative, L, 5, 1, q, L), 0) << q;
  }
}

TEST_F(Drivers, WithoutAnUnexploitedEquilibriumEverySimulationIsZeros) {
  services_.model.SRR()->BevHoltSteepness()->Steepness()->Value(0.2);  // cannot replace itself
  Range("0", "0.3", "0.1");
  clsDrivers(services_, 1).EqmYieldvF();
  ASSERT_EQ(services_.shown.size(), 1u);
  EXPECT_EQ(services_.shown[0].NumSimulations, 3);
  for (const std::string* file : {&services_.shown[0].Absolute, &services_.shown[0].Relative}) {
    const std::vector<double> values = Doubles(*file);
    // 3 simulations times 5 quantities times 4 levels is 60 doubles per file, each 0.
    EXPECT_EQ(values.size(), 3u * 5 * 4);
    for (double v : values) EXPECT_EQ(v, 0);
  }
}

// The default scenario with more of its values drawn, and recruitment variability.
void EveryValueUncertain(clsSimpleModel& model) {
  drivertest::Uncertain(model.AgesAndLengths()->Tc(), 0.1);
  drivertest::Uncertain(model.AgesAndLengths()->Tm(), 0.1);
  drivertest::Uncertain(model.LengthWeight()->Alpha(), 0.1);
  drivertest::Uncertain(model.LengthWeight()->Beta(), 0.02);
  drivertest::Uncertain(model.SRR()->BevHoltSteepness()->Steepness(), 0.05);
}

// Yield v F as the engine's members give it, one after the other in the run's order.
std::pair<std::string, std::string> YieldByMembers(clsSimpleModel& model, long n, long levels,
                                                   double startF, double stepF) {
  clsYieldvFResults results;
  results.NumFLevels(levels);
  results.StartF(startF);
  results.StepF(stepF);
  // Restarts the draws from the fixed seed, as the driver run does, so simulation i draws the same
  // values in both.
  model.RandSeed()->Reset();
  results.DoResults(true);
  results.NumSimulations(n);
  clsStockState zero;
  for (long i = 1; i <= n; ++i) {
    model.GenerateNewValues();
    double ssb0 = 0, fb0 = 0, tb0 = 0, r0 = 0;
    const bool found = model.EquilNoFishing(zero, &ssb0, &fb0, &tb0, &r0);
    // Called for every simulation in order, whether or not an equilibrium was found.
    drivers::SaveAll(results, model, i);
    // Five quantities of levels+1 doubles, used from index 1; index 0 stays 0.
    std::vector<std::vector<double>> q(5,
                                       std::vector<double>(static_cast<std::size_t>(levels) + 1));
    double F = startF;
    // Without an unexploited equilibrium no level is evaluated and zeros are appended, as the
    // zeros test expects.
    for (long j = 1; found && j <= levels; ++j) {
      const auto k = static_cast<std::size_t>(j);
      model.EqmYieldvF(F, q[0][k], q[1][k], q[2][k], &q[3][k], &q[4][k]);
      // Recruitment is stored in millions.
      q[1][k] = q[1][k] / 1e6;
      // F grows by repeated addition, matching the run's rounding.
      F = F + stepF;
    }
    results.AppendYieldResults(q[0], q[1], q[2], q[3], q[4]);
    // Divisors in quantity order: yield by unexploited fishable biomass, then recruitment, SSB,
    // fishable and total biomass by their own unexploited values.
    const double by[] = {fb0, r0, ssb0, fb0, tb0};
    // Skipped too when nothing was found, so both files get zeros for that simulation.
    for (std::size_t k = 1; found && k < q[0].size(); ++k) {
      for (int m = 0; m < 5; ++m) q[m][k] = q[m][k] / by[m];
    }
    results.AppendYieldZeroResults(q[0], q[1], q[2], q[3], q[4]);
  }
  return {drivertest::Bytes(results.AbsoluteFile().Path()),
          drivertest::Bytes(results.RelativeFile().Path())};
}

TEST_F(Drivers, EveryThreadCountWritesTheBytesOfTheMembersInOrder) {
  EveryValueUncertain(services_.model);
  services_.model.NumSimulations()->Value(40);
  // The reference comes first, from the same seed, evaluated one simulation after another.
  const auto expected = YieldByMembers(services_.model, 40, 21, 0, 0.05);
  // Both thread counts must write bytes equal to the sequential member run.
  for (const unsigned threads : {1u, 4u}) {
    Range("0", "1", "0.05");
    clsDrivers(services_, threads).EqmYieldvF();
    ASSERT_EQ(services_.shown.size(), 1u) << threads;
    // Compares whole byte strings: every double must match exactly, not merely be near.
    EXPECT_TRUE(services_.shown[0].Absolute == expected.first) << threads;
    EXPECT_TRUE(services_.shown[0].Relative == expected.second) << threads;
    services_.shown.clear();
  }
  // And a fixed seed gives the same per-recruit run twice.
  std::vector<std::string> runs;
  // Two runs on four threads with the fixed seed must write identical files.
  for (int k = 0; k < 2; ++k) {
    Range("0", "1", "0.05");
    clsDrivers(services_, 4).EqmYPRvF();
    ASSERT_EQ(services_.shown.size(), 1u);
    runs.push_back(services_.shown[0].Absolute + services_.shown[0].Relative);
    services_.shown.clear();
  }
  EXPECT_TRUE(runs[0] == runs[1]);
  // The last progress value is the number of simulations, 40.
  EXPECT_EQ(services_.values.back(), 40);
}

}  // namespace
