/*
 * Drives the transient length-frequency run through clsDrivers on one thread against recording
 * services, and checks its status lines, the collection it releases, its message boxes, its log
 * and what it leaves behind. LFServices adds two things to the recording services: a hook keyed by
 * the exact text of a status line, and a copy of each collection as it is released, which can
 * optionally throw afterwards. The fixture fixes the seed, makes Linfinity and FixedM uncertain,
 * fills the settings and a three-run management data set, and hooks the "Calculating" line to note
 * whether both values were exact at that point. ExpectCleanedUp gathers the checks that every path
 * past the settings must pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "errors/RaisedError.h"
#include "fishing/clsLengthFrequency.h"
#include "fishing/frmLengthFrequency.h"
#include "growth/clsVonBertalanffy.h"
#include "main/drivers/clsDrivers.h"
#include "main/drivers/tests/DriverTestSupport.h"
#include "main/lengthfreq/clsManagement.h"
#include "main/lengthfreq/clsMgmtData.h"
#include "main/lengthfreq/modStartUp.h"
#include "main/lengthfreq/tests/LFTestSupport.h"
#include "main/model/CrossCheckDialog.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "parameters/clsRandSeed.h"
#include "platform/MessageBox.h"
#include "results/clsLFResults.h"
#include "results/clsSimulationParameters.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Seams.h"

namespace {

// What the run handed over as it released its collection.
struct Released {
  // Scalars are copied while the collection is still alive, because the tests read them only after
  // the run has ended.
  long NumYears = 0, SampleSize = 0, LFMax = 0, AgeFMax = 0, NumSimulations = 0;
  double LFMin = 0, LFStep = 0, AgeFMin = 0, AgeFStep = 0;
  // One F for each year from 0 to NumYears inclusive, so a three-year run gives four values.
  std::vector<double> F;
  std::string LFFileName;
  // Whether the file named by LFFileName existed at the moment of release. A finished run expects
  // true here, yet ExpectCleanedUp expects the file gone afterwards.
  bool SampleOnDisk = false;
};

// The recording services, with a hook on each status line and the released collection kept.
class LFServices : public drivertest::RecordingServices {
 public:
  // The base records the line first, so a hook that reads status.back() already sees this line.
  void CurrentStatus(const std::string& Text) override {
    RecordingServices::CurrentStatus(Text);
    // Only a hook whose key equals the whole text runs. Assigning the same key again replaces the
    // earlier hook.
    if (const auto hook = onStatus.find(Text); hook != onStatus.end()) hook->second();
  }
  void ReleaseResults(clsLFResults& c) override {
    Released r{c.NumYears(),
               c.SampleSize(),
               c.LFMax(),
               c.AgeFMax(),
               c.Parameters()->NumSimulations(),
               c.LFMin(),
               c.LFStep(),
               c.AgeFMin(),
               c.AgeFStep(),
               {},
               c.LFFileName(),
               std::filesystem::exists(c.LFFileName())};
    // Inclusive bound: NumYears 3 reads F(0) to F(3).
    for (long y = 0; y <= c.NumYears(); ++y) r.F.push_back(c.F(y));
    released.push_back(r);
    // Throws only after the copy is stored, so a test can check both the release and the error
    // that is then logged.
    if (throwOnRelease) throw RaisedError(5, "Invalid procedure call or argument");
  }

  std::map<std::string, std::function<void()>> onStatus;
  std::vector<Released> released;
  bool throwOnRelease = false;
};

// A cross-check dialog that shows nothing and always answers not OK.
class CancelledCheck : public CrossCheckDialog {
 public:
  void ShowModal() override {}
  bool mblnOK() const override { return false; }
};

// The tests compare these strings whole, both in the status hooks and in the expected sequences,
// so they must match the run's text exactly.
constexpr const char* kEnter = "Enter parameters for simulating length frequencies";
constexpr const char* kInitialising = "Initialising for length frequencies calculations... 2 of 3";
constexpr const char* kCalculating = "Calculating length frequencies...";
constexpr const char* kFinished = "Length-frequency calculations... finished";
constexpr const char* kCancelled = "Length-frequency calculations... cancelled";
constexpr const char* kNotPossible = "Length-frequency calculations were not possible";

class LengthFrequencyRun : public ::testing::Test {
 protected:
  void SetUp() override {
    clsSimpleModel& model = services_.model;
    // A fixed seed makes every run start the stream at the same point; the managed test relies on
    // this to get identical samples from two runs.
    model.RandSeed()->FixedSeed(7);
    model.RandSeed()->UseFixedSeed(true);
    // Both values start uncertain. The run is expected to make them exact while it calculates and
    // uncertain again afterwards.
    drivertest::Uncertain(model.VonBertalanffy()->Linfinity(), 0.1);
    drivertest::Uncertain(model.NaturalMortality()->FixedNaturalMortality()->FixedM(), 0.2);
    clsLengthFrequency& lf = *model.LengthFrequency();
    lf.MaxFish(1000);
    lf.NumYears(3);
    lf.SampleSize(50);
    lf.Lc50(15);
    lf.Lc75(20);
    lf.LFMin(0);
    lf.LFStep(2);
    // Not a multiple of the step; the collection reports 60, so 60.5 rounds to even.
    lf.LFMax(60.5);
    // Together with the pairs below, this gives the schedule {0.3, 0.2, 0.2, 0.4} over years 0 to
    // 3. Year 0 takes StartF, the first pair sets 0.2 from year 1, and the second sets 0.4 at year
    // 3.
    lf.StartF(0.3);
    lf.NumPairs(2);
    lf.FData(0, 0, 1);
    lf.FData(1, 0, 0.2);
    lf.FData(0, 1, 3);
    lf.FData(1, 1, 0.4);
    // The management data set: three runs, of which the tests run the second.
    clsMgmtData& data = *model.MgmtParameters();
    data.RunNumber(3);
    for (std::int16_t run = 1; run <= 3; ++run) {
      data.Linf(run, 30);
      data.K(run, 0.08);
      data.tZero(run, -1);
      data.M(run, 0.065);
      // Targets 0.1, 0.2 and 0.3. The managed test expects 0.2, the target of run 2, which Run
      // asks for.
      data.FTarget(run, 0.1 * run);
    }
    // Runs on the "Calculating" line, so it records whether neither value was uncertain during the
    // calculation itself.
    services_.onStatus[kCalculating] = [this] {
      exactDuringRun_ = !Linfinity().UseUncertain() && !FixedM().UseUncertain();
    };
  }

  clsDualval& Linfinity() { return *services_.model.VonBertalanffy()->Linfinity(); }
  clsDualval& FixedM() {
    return *services_.model.NaturalMortality()->FixedNaturalMortality()->FixedM();
  }

  // Always one thread and run 2. Tests that pass skip 0 answer or cancel the frmLengthFrequency
  // settings dialog.
  void Run(std::int16_t skip = 1) { clsDrivers(services_, 1).TransientLengthFrequency(2, skip); }

  // What every path after the settings leaves behind.
  void ExpectCleanedUp() {
    EXPECT_FALSE(lftest::Exists(fishfiles::kStockFile));
    EXPECT_FALSE(lftest::Exists(fishfiles::kSampleFile));
    // The whole event list is compared, so tests clear events, or erase extra ones, before calling
    // this.
    EXPECT_EQ(services_.events, (std::vector<std::string>{"lock", "unlock"}));
    EXPECT_TRUE(Linfinity().UseUncertain());
    EXPECT_TRUE(FixedM().UseUncertain());
  }

  mgmttest::Log log_;
  testsupport::MessageBoxes boxes_;
  LFServices services_;
  // Stays false if the run never reaches the "Calculating" line.
  bool exactDuringRun_ = false;
};

TEST_F(LengthFrequencyRun, AFinishedRunReleasesItsCollectionFilledFromTheSchedule) {
  Run();
  EXPECT_EQ(services_.status,
            (std::vector<std::string>{kEnter, kInitialising, kCalculating, kFinished}));
  // The hook saw both values exact while calculating; ExpectCleanedUp then sees them uncertain
  // again.
  EXPECT_TRUE(exactDuringRun_);
  ExpectCleanedUp();
  ASSERT_EQ(services_.released.size(), 1u);
  const Released& r = services_.released[0];
  EXPECT_EQ(r.NumYears, 3);
  EXPECT_EQ(r.SampleSize, 50);
  EXPECT_EQ(r.F, (std::vector<double>{0.3, 0.2, 0.2, 0.4}));
  EXPECT_EQ(r.LFFileName, FishFile::PathOf(fishfiles::kSampleFile));
  // The sample was on disk at release, though cleanup later removes it.
  EXPECT_TRUE(r.SampleOnDisk);
  EXPECT_EQ(r.LFMin, 0);
  EXPECT_EQ(r.LFStep, 2);
  EXPECT_EQ(r.LFMax, 60);  // 60.5 to even
  EXPECT_EQ(r.NumSimulations, 1);
  EXPECT_EQ(r.AgeFMax, 0);  // not managed: no age range
  // A finished run shows no message box.
  EXPECT_EQ(boxes_.Count(), 0u);
}

TEST_F(LengthFrequencyRun, ManagedRunsTakeTheirFFromTheProcedureAndRepeatWithTheSeed) {
  // With management on, the F after year 0 comes from the procedure rather than the pairs, and an
  // age range is filled.
  services_.model.LengthFrequency()->UseManagement(true);
  services_.model.LengthFrequency()->LFMax(61.5);
  struct Case {
    double AgeFMax;
    long Rounded;
  };
  std::vector<std::string> samples;
  // AgeFMax 2.5 is reported as 2 and 3.5 as 4: halves round to even.
  for (const Case c : {Case{2.5, 2}, Case{3.5, 4}}) {
    // Events accumulate across loop passes, and ExpectCleanedUp compares the full list.
    services_.events.clear();
    // The procedure's age range as the run finds it when it fills the collection.
    services_.onStatus[kFinished] = [&] {
      services_.model.Management()->AgeFMax(c.AgeFMax);
      samples.push_back(drivertest::Bytes(FishFile::PathOf(fishfiles::kSampleFile)));
    };
    Run();
    ASSERT_EQ(services_.status.back(), kFinished);
    const clsManagement& management = *services_.model.Management();
    ASSERT_FALSE(services_.released.empty());
    const Released& r = services_.released.back();
    ASSERT_EQ(r.F.size(), 4u);
    // Every year's F equals the procedure's TrueF for that year, year 0 included.
    for (std::int32_t y = 0; y <= 3; ++y) EXPECT_EQ(r.F[y], management.TrueF(y)) << y;
    // Year 0 is still the StartF of 0.3.
    EXPECT_EQ(r.F[0], 0.3);
    EXPECT_EQ(r.AgeFMax, c.Rounded);
    EXPECT_EQ(r.AgeFMin, 0);
    EXPECT_EQ(r.AgeFStep, 1);
    EXPECT_EQ(r.LFMax, 62);                        // 61.5 to even
    EXPECT_EQ(modStartUp::CurrentFTarget(), 0.2);  // the second run's target
    ExpectCleanedUp();
  }
  // The stream restarts from the fixed seed and the stock is of exact values: both runs alike.
  ASSERT_EQ(samples.size(), 2u);
  ASSERT_EQ(services_.released.size(), 2u);
  EXPECT_FALSE(samples[0].empty());
  EXPECT_TRUE(samples[0] == samples[1]);
  // The managed schedule is the same in both runs too.
  EXPECT_EQ(services_.released[0].F, services_.released[1].F);
}

TEST_F(LengthFrequencyRun, ANonViableStartIsReportedInABox) {
  // At F 50 the start is not viable, so the run stops with a box instead of releasing anything.
  services_.model.LengthFrequency()->StartF(50);
  boxes_.Answer(platform::box::Ok);
  // The dialog changes Lc75 before OK, which is what adds the leading "unsaved" event.
  testsupport::OnDialog<frmLengthFrequency>([](frmLengthFrequency& f) {
    testsupport::TypeInto(f, "txtLc75", "28");
    testsupport::Click(f, "cmdOK");
  });
  Run(0);
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().title, "Error in length frequencies");
  EXPECT_EQ(boxes_.Last().prompt,
            "Unable to initialise length frequencies. \rThe population is not viable for the "
            "given parameters. \rEither the initial equilibrium F is too high, \ror the Alpha "
            "value in the 'standard' stock-recruitment\rrelationship is too low.");
  // One OK button with an exclamation icon.
  EXPECT_EQ(boxes_.Last().buttons, platform::box::OkOnly + platform::box::Exclamation);
  ASSERT_EQ(services_.status.size(), 4u);
  // The second line is the dialog's parameters status, matched by prefix only.
  EXPECT_EQ(services_.status[1].rfind("Length-frequency parameters", 0), 0u);
  EXPECT_EQ(services_.status.back(), kNotPossible);
  EXPECT_TRUE(services_.released.empty());
  ASSERT_FALSE(services_.events.empty());
  EXPECT_EQ(services_.events.front(), "unsaved");  // the dialog altered the settings
  // Dropped so that ExpectCleanedUp sees only lock and unlock.
  services_.events.erase(services_.events.begin());
  ExpectCleanedUp();
}

TEST_F(LengthFrequencyRun, CancelInEitherHalfEndsTheRunCancelled) {
  struct Case {
    const char* PressedAfter;
    const char* Status;
  };
  // One case cancels during initialisation and one during calculation, and each ends with its own
  // status line.
  for (const Case c : {Case{kInitialising, "Length-frequency initialisation... cancelled"},
                       Case{kCalculating, kCancelled}}) {
    // The predicate reads status.back(), so lines left over from the previous pass must not
    // remain.
    services_.status.clear();
    services_.events.clear();
    // Cancel pressed on the progress window once the status has been written.
    const lftest::CancelWhen cancel(
        [&] { return !services_.status.empty() && services_.status.back() == c.PressedAfter; });
    Run();
    // Fails if the run never wrote the awaited status line, in which case nothing was cancelled.
    EXPECT_TRUE(cancel.Pressed()) << c.Status;
    EXPECT_EQ(services_.status.back(), c.Status);
    EXPECT_TRUE(services_.released.empty());
    ExpectCleanedUp();
  }
}

TEST_F(LengthFrequencyRun, AFailedSimulationFillsNoResults) {
  // No fish grows long enough for the gear, so no year's sample can fill.
  clsLengthFrequency& lf = *services_.model.LengthFrequency();
  lf.MaxFish(200);
  lf.Lc50(1000);
  lf.Lc75(1001);
  Run();
  EXPECT_EQ(services_.status,
            (std::vector<std::string>{kEnter, kInitialising, kCalculating, kNotPossible}));
  // Unlike a non-viable start, a failed simulation shows no box and only ends with the "not
  // possible" line.
  EXPECT_EQ(boxes_.Count(), 0u);
  EXPECT_TRUE(services_.released.empty());
  ExpectCleanedUp();
}

TEST_F(LengthFrequencyRun, AnErrorInAStepIsLoggedAndTheRunStillCleansUp) {
  // The collection is still recorded once before the throw.
  services_.throwOnRelease = true;
  Run();
  EXPECT_EQ(services_.released.size(), 1u);
  // The logged line holds the error number, its text and where it was raised.
  EXPECT_EQ(log_.Count("5 Invalid procedure call or argument in SUB TransientLengthFrequency of "
                       "frmSimpleModel (Orvanta.exe)"),
            1u);
  // Cleanup still runs after the error.
  ExpectCleanedUp();
}

TEST_F(LengthFrequencyRun, CancelledSettingsRestoreTheUncertaintyWithoutLocking) {
  testsupport::OnDialog<frmLengthFrequency>(
      [](frmLengthFrequency& f) { testsupport::Click(f, "cmdCancel"); });
  Run(0);
  EXPECT_EQ(services_.status, (std::vector<std::string>{
                                  kEnter, "Length-frequency parameters... cancelled", kCancelled}));
  // Cancelling the settings ends the run before the lock, so there are no events at all, not even
  // unlock.
  EXPECT_TRUE(services_.events.empty());
  // The uncertainty is restored even on this early exit.
  EXPECT_TRUE(Linfinity().UseUncertain());
  EXPECT_TRUE(FixedM().UseUncertain());
}

TEST_F(LengthFrequencyRun, ACancelledCrossCheckChangesNothing) {
  services_.model.VonBertalanffy()->T0()->Value(11);  // a heeded warning opens the dialog
  const CrossCheckDialogFactory previous =
      SetCrossCheckDialogFactory([] { return std::make_unique<CancelledCheck>(); });
  Run(0);
  // Restored right after the run so the substitute dialog does not remain installed for later
  // tests.
  SetCrossCheckDialogFactory(previous);
  // The cancelled cross-check ends the run before any status line is written.
  EXPECT_TRUE(services_.status.empty());
  EXPECT_TRUE(services_.events.empty());
  EXPECT_TRUE(Linfinity().UseUncertain());
}

}  // namespace
