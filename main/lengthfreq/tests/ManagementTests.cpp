/*
 * Tests clsMgmtData's per-run arrays, clsManagement's F management and bookkeeping, and the
 * model's loading and saving of fish files. Errors are checked in two ways: RaisedBy gives the
 * number of a raised error, and mgmttest::Log counts the logged lines that end with the
 * procedure's suffix. ManageFTest writes a sample file whose age counts halve from age 2 on, so
 * that the estimated Z comes out at ln 2 and each F expected below can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fishing/clsLengthFrequency.h"
#include "main/lengthfreq/clsManagement.h"
#include "main/lengthfreq/clsMgmtData.h"
#include "main/lengthfreq/modStartUp.h"
#include "main/lengthfreq/tests/ManagementTestSupport.h"
#include "main/model/tests/ModelTestSupport.h"
#include "results/FishFile.h"
#include "results/FishRecord.h"
#include "testsupport/Raised.h"

namespace {

using testsupport::ExpectClose;
using testsupport::RaisedBy;

// The suffix that ends every line ManageF logs.
const std::string kManageF = " in FUNCTION ManageF of clsManagement (Management.dll)";
// The Z expected from counts that halve each year: 40, 20, 10, 5.
const double kLn2 = std::log(2.0);

TEST(MgmtDataTest, ANewObjectHoldsNothing) {
  clsMgmtData data;
  EXPECT_EQ(data.RunNumber(), 0);
  EXPECT_EQ(data.RunID(), 0);
  EXPECT_EQ(data.InputParamFile(), "");
  EXPECT_FALSE(data.InputParamFileEntered());
  // Runs start at 1: reading a run that was never set raises 9, setting run 1 raises nothing, and
  // setting run 0 raises 9.
  EXPECT_EQ(RaisedBy([&] { data.FTarget(1); }).number, 9);
  EXPECT_EQ(RaisedBy([&] { data.UseTrueF(1); }).number, 9);
  EXPECT_EQ(RaisedBy([&] { data.M(1, 0.2); }).number, 0);
  EXPECT_EQ(RaisedBy([&] { data.M(0, 0.2); }).number, 9);
}

TEST(MgmtDataTest, PerRunArraysEndAtTheRunSetLast) {
  clsMgmtData data;
  data.FTarget(1, 0.2);
  data.FTarget(3, 0.3);
  EXPECT_EQ(data.FTarget(1), 0.2);
  EXPECT_EQ(data.FTarget(2), 0);
  data.FTarget(2, 0.25);
  EXPECT_EQ(data.FTarget(2), 0.25);
  // Setting run 2 after run 3 cuts the arrays back to 2 entries, so run 3 is gone and reading it
  // raises 9.
  EXPECT_EQ(RaisedBy([&] { data.FTarget(3); }).number, 9);
  // Every per-run array keeps the earlier runs when it grows.
  data.UseTrueF(1, true);
  data.UseTrueF(2, true);
  EXPECT_TRUE(data.UseTrueF(1));
}

TEST(MgmtDataTest, ReadingTheParametersChangesNothing) {
  clsMgmtData data;
  data.RunNumber(4);
  data.Memo("Spring series");
  data.InputParamFile("runs.txt");
  data.InputParamFileEntered(true);
  data.Linf(2, 80);
  // Returns 0 and leaves every value set above as it was.
  EXPECT_EQ(data.ReadManagementParams(), 0);
  EXPECT_EQ(data.RunNumber(), 4);
  EXPECT_EQ(data.Memo(), "Spring series");
  EXPECT_EQ(data.InputParamFile(), "runs.txt");
  EXPECT_TRUE(data.InputParamFileEntered());
  EXPECT_EQ(data.Linf(2), 80);
}

// A management object over a sample file whose years hold the catch-curve counts 10, 30, 40, 20,
// 10, 5, 0, 3 in the age bins 0 to 7 (Z = ln 2), with an empty slot and a fish of ID -1.
class ManageFTest : public ::testing::Test {
 protected:
  static constexpr const char* kName = "ManageFSample.tmp";
  static constexpr std::int32_t kSample = 120;

  void SetUp() override {
    FishFile::Delete(kName);
    file_ = std::make_unique<FishFile>(kName);
    // 118 fish in all; each gets Age bin + 0.2, which puts it inside its bin.
    const std::vector<std::int32_t> counts = {10, 30, 40, 20, 10, 5, 0, 3};
    for (std::int32_t year = 0; year <= 2; ++year) {
      std::int32_t n = 0, id = 0;
      for (std::size_t bin = 0; bin < counts.size(); ++bin) {
        for (std::int32_t k = 0; k < counts[bin]; ++k) {
          FishRecord fish;
          fish.ID = ++id;
          fish.Age = static_cast<double>(bin) + 0.2;
          // SampleRecord places the nth fish of a year inside that year's 120-slot block: 118 fish
          // plus the stray fill 119 slots and leave slot 120 empty.
          file_->Write(fishfiles::SampleRecord(year, kSample, ++n), fish);
        }
      }
      FishRecord stray;
      // The ID -1 fish must not count, or Z would not come out at exactly ln 2.
      stray.ID = -1;
      stray.Age = 2;
      file_->Write(fishfiles::SampleRecord(year, kSample, ++n), stray);  // the last is empty
    }
    management_.NumYears(10);
    management_.SampleSize(kSample);
    management_.AgeFMin(0);
    management_.AgeFStep(1);
    management_.AgeFMax(8);
    management_.FileNum(file_.get());
    // The F of year 0, which ManageF scales for year 1.
    management_.TrueF(0, 0.5);
  }
  void TearDown() override {
    file_.reset();
    FishFile::Delete(kName);
  }

  double Manage(std::int32_t year, double M, bool& failed) {
    // Only the year and M change between tests; the other arguments stay fixed.
    return management_.ManageF(year, 80, 0.3, -0.1, M, 0.3, failed);
  }

  mgmttest::Log log_;
  std::unique_ptr<FishFile> file_;
  clsManagement management_;
};

TEST_F(ManageFTest, ScalesLastYearsFByRecommendedOverEstimatedF) {
  // The knife edge recommends the target 0.3 for an estimate of 0.4 above it.
  modStartUp::Configuration config;
  config.StrategyWhenAbove = 1;
  modStartUp::SettingsForTesting settings(config);
  bool failed = true;
  // M = ln 2 - 0.4 gives an F estimate of Z - M = 0.4, the knife edge recommends 0.3, the
  // proportion is 0.3/0.4 = 0.75, and the new F is 0.5 × 0.75 = 0.375.
  const double F = Manage(1, kLn2 - 0.4, failed);
  EXPECT_FALSE(failed);
  ExpectClose(management_.ZestArray(1), kLn2);
  ExpectClose(management_.F_Estimated(1), 0.4);
  EXPECT_EQ(management_.F_Recommended(1), 0.3);
  ExpectClose(management_.Proportion(1), 0.75);
  ExpectClose(F, 0.375);
  EXPECT_EQ(management_.TrueF(1), F);
  EXPECT_EQ(modStartUp::CurrentFTarget(), 0.3);
  EXPECT_EQ(log_.Lines(), 0u) << log_.Text();
}

TEST_F(ManageFTest, AnEstimateAtOrBelowZeroKeepsLastYearsF) {
  modStartUp::SettingsForTesting settings(modStartUp::Configuration{});
  bool failed = true;
  // M = 1.0 is above Z, so the estimate is ln 2 - 1 ≈ -0.31; the proportion falls back to 1 and
  // last year's 0.5 is kept.
  EXPECT_EQ(Manage(1, 1.0, failed), 0.5);
  EXPECT_FALSE(failed);
  EXPECT_EQ(management_.Proportion(1), 1);
  ExpectClose(management_.F_Estimated(1), kLn2 - 1.0);
  EXPECT_EQ(log_.Count("100 F is estimated as negative in FUNCTION CalcFProportion"), 1u);

  // The same sample gives the same Z: an M of exactly Z estimates F at exactly 0.
  EXPECT_EQ(Manage(2, management_.ZestArray(1), failed), 0.5);
  EXPECT_EQ(management_.F_Estimated(2), 0);
  EXPECT_EQ(management_.Proportion(2), 1);
  EXPECT_EQ(log_.Count("11 Division by zero in FUNCTION CalcFProportion"), 1u);
  // The division by zero must not leave a NaN in TrueF.
  EXPECT_FALSE(std::isnan(management_.TrueF(2)));
}

TEST_F(ManageFTest, YearsOutsideTheRunAndMissingFsFail) {
  bool failed = false;
  // Year 0 and year 11 both lie outside 1 to NumYears (10).
  for (std::int32_t year : {0, 11}) {
    EXPECT_EQ(Manage(year, 0.2, failed), 0);
    EXPECT_TRUE(failed);
  }
  EXPECT_EQ(log_.Count("3 Year must be >= 1 and <= 10" + kManageF), 2u) << log_.Text();
  failed = false;
  EXPECT_EQ(Manage(3, 0.2, failed), 0);  // year 2 has no F
  EXPECT_TRUE(failed);
  EXPECT_EQ(log_.Count("2 True F not entered" + kManageF), 1u);
  // The failed year leaves ZestArray(3) unreadable.
  EXPECT_EQ(RaisedBy([&] { management_.ZestArray(3); }).number, 9);
}

TEST(ManagementTest, ANewObjectCannotManage) {
  mgmttest::Log log;
  clsManagement management;
  EXPECT_EQ(management.Name(), "clsManagement");
  bool failed = false;
  // Without NumYears, ManageF fails before it reads anything.
  EXPECT_EQ(management.ManageF(1, 0, 0, 0, 0.2, 0.3, failed), 0);
  EXPECT_TRUE(failed);
  EXPECT_EQ(log.Count("4 Number of years not entered yet." + kManageF), 1u) << log.Text();
}

TEST(ManagementTest, TrueFNeedsTheNumberOfYearsAndKeepsItsYearsWhenItShrinks) {
  mgmttest::Log log;
  clsManagement management;
  // Set before NumYears, the F is not stored, so reading year 0 raises 9.
  management.TrueF(0, 0.3);
  const std::string suffix = " in Property Let TrueF of clsManagement (Management.dll)";
  EXPECT_EQ(log.Count("1 Number of years not entered yet" + suffix), 1u) << log.Text();
  EXPECT_EQ(RaisedBy([&] { management.TrueF(0); }).number, 9);

  management.NumYears(10);
  for (std::int32_t year = 0; year <= 10; ++year) management.TrueF(year, year / 10.0);
  // Shrinking to 5 keeps years 0 to 5 and drops 6 and above.
  management.NumYears(5);
  EXPECT_EQ(management.TrueF(5), 0.5);
  EXPECT_EQ(RaisedBy([&] { management.TrueF(6); }).number, 9);
  management.TrueF(7, 0.7);
  EXPECT_EQ(log.Count("9 Subscript out of range" + suffix), 2u);
  EXPECT_TRUE(management.AllPropertiesEntered() == false);
  // AllPropertiesEntered also needs SampleSize.
  management.SampleSize(100);
  EXPECT_TRUE(management.AllPropertiesEntered());
}

TEST(ManagementTest, ClearingForgetsTheRunsFsAndStock) {
  clsManagement management;
  management.NumYears(3);
  management.SampleSize(10);
  management.TrueF(0, 0.2);
  management.SSB0(500);
  management.ExBArray(0, 40);
  management.StartF(0.2);
  // Clears the years, TrueF, ExBArray and SSB0 but keeps StartF.
  management.SetNothingEntered();
  EXPECT_FALSE(management.AllPropertiesEntered());
  EXPECT_EQ(RaisedBy([&] { management.TrueF(0); }).number, 9);
  EXPECT_EQ(RaisedBy([&] { management.ExBArray(0); }).number, 9);
  EXPECT_EQ(management.SSB0(), 0);
  EXPECT_EQ(management.StartF(), 0.2);
}

// The model's side of a length-frequency run: its fish files and its management object.
class ModelFishTest : public ::testing::Test {
 protected:
  static constexpr const char* kName = "ModelFish.tmp";
  void SetUp() override { FishFile::Delete(kName); }
  void TearDown() override { FishFile::Delete(kName); }

  // Record n holds ID n, so a loaded ID shows which record was read.
  static void Fill(FishFile& file, std::int32_t count) {
    for (std::int32_t id = 1; id <= count; ++id) {
      FishRecord fish;
      fish.ID = id;
      file.Write(id, fish);
    }
  }
};

TEST_F(ModelFishTest, SavingOnAFreshFileWritesRecordsOneTwoThree) {
  clsSimpleModel model;
  FishFile file(kName);
  for (std::int32_t id = 11; id <= 13; ++id) {
    FishRecord fish;
    fish.ID = id;
    // On a fresh file each save goes at the file's Position, which moves on by one per save.
    model.LFSaveFish(fish, file);
    EXPECT_EQ(file.Position(), id - 10);
  }
  FishRecord fish;
  for (std::int32_t n = 1; n <= 3; ++n) {
    file.Read(n, fish);
    EXPECT_EQ(fish.ID, 10 + n);
  }
}

TEST_F(ModelFishTest, LoadingReadsTheStockCyclicallyFromWhereTheLastRunStopped) {
  clsSimpleModel model;
  FishFile file(kName);
  Fill(file, 1200);
  FishRecord fish;
  for (int k = 0; k < 1000; ++k) model.LFLoadFish(fish, file, 1000);
  EXPECT_EQ(fish.ID, 1000);
  // After 1000 loads with a count of 1000, the next load wraps to record 1 even though the file
  // holds 1200.
  model.LFLoadFish(fish, file, 1000);
  EXPECT_EQ(fish.ID, 1);

  clsSimpleModel other;
  for (int k = 0; k < 1200; ++k) other.LFLoadFish(fish, file, 1200);
  EXPECT_EQ(fish.ID, 1200);
  // The position has passed the new count of 1000, so the read wraps to record 1.
  other.LFLoadFish(fish, file, 1000);  // a later run with fewer fish
  EXPECT_EQ(fish.ID, 1);
}

TEST_F(ModelFishTest, LoadingLogsWhatFails) {
  mgmttest::Log log;
  clsSimpleModel model;
  FishFile file(kName);
  Fill(file, 3);
  file.Close();
  FishRecord fish;
  fish.ID = 77;
  // The read fails on the closed file, so fish keeps its ID 77 and one line is logged.
  model.LFLoadFish(fish, file, 3);
  EXPECT_EQ(fish.ID, 77);
  EXPECT_EQ(log.Count(" in SUB LFLoadFish of clsSimpleModel (Orvanta.exe)"), 1u) << log.Text();
}

TEST_F(ModelFishTest, InitialisingManagementPrimesTheRun) {
  clsSimpleModel model;
  modeltest::Consistent(model);
  ASSERT_GT(model.MaximumAge(), 0);
  model.LengthFrequency()->NumYears(10);
  model.LengthFrequency()->SampleSize(400);
  // Each accessor gives back the same object on every call.
  EXPECT_EQ(model.Management(), model.Management());
  EXPECT_EQ(model.MgmtParameters(), model.MgmtParameters());
  FishFile file(kName);
  // Copies NumYears and SampleSize from the settings, sets the ages from 0 to MaximumAge in steps
  // of 1, takes 0.25 as TrueF(0), and keeps the file's address rather than a copy.
  model.LFInitManagement(0.25, file);
  const clsManagement& management = *model.Management();
  EXPECT_EQ(management.NumYears(), 10);
  EXPECT_EQ(management.SampleSize(), 400);
  EXPECT_EQ(management.AgeFMin(), 0);
  EXPECT_EQ(management.AgeFStep(), 1);
  EXPECT_EQ(management.AgeFMax(), model.MaximumAge());
  EXPECT_EQ(management.TrueF(0), 0.25);
  EXPECT_EQ(management.FileNum(), &file);
}

}  // namespace
