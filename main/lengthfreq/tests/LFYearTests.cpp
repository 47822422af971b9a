/*
 * Tests the yearly step of the length-frequency run. Each test builds a population through the Run
 * fixture's Build, then runs either one year through LFOneYear or the whole run through Calculate.
 * It then checks the stock file, the sample file and the management arrays. RunYearZero keeps the
 * fish counter from before the year, so that a fish with an ID above it is known to be one of that
 * year's recruits. Tests delete the sample file before opening it, so that its records start from
 * an empty file.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QtTest/QTest>
#include <set>

#include "main/lengthfreq/LFStepRules.h"
#include "main/lengthfreq/clsManagement.h"
#include "main/lengthfreq/tests/LFTestSupport.h"
#include "results/clsProgress.h"
#include "testsupport/Seams.h"

namespace {

using lftest::Records;

class LFYears : public lftest::Run {
 protected:
  // Opens the sample file again by name, so it reads whatever Calculate wrote there.
  std::vector<FishRecord> Sample() {
    FishFile sample(lftest::kSample);
    return Records(sample);
  }
  // F of every year from year 1 on; F(0) is the settings' StartF.
  void FishAt(double startF, double F) { FishAt(model_, startF, F); }
  // Static so that ManagementSetsEveryYearsFFromTheYearBefore can give its second model the same
  // Fs as the fixture's model.
  static void FishAt(clsSimpleModel& model, double startF, double F) {
    clsLengthFrequency& lf = *model.LengthFrequency();
    lf.StartF(startF);
    lf.NumPairs(1);
    lf.FData(0, 0, 1);
    lf.FData(1, 0, F);
  }
  // Year 0 at F 0.3 into `sample`; the fish counter as it was before the year.
  std::int32_t RunYearZero(FishFile& sample) {
    // Read before the year runs, because the year gives its new fish IDs above this counter.
    const std::int32_t before = model_.LFFishCounter();
    clsProgress progress;
    model_.LFOneYear(*stock_, *state_, 0.3, sample, 0, progress);
    return before;
  }
};

TEST_F(LFYears, AYearKeepsMaxFishOfWhichItsRecruitsAreTheAgeZeroShare) {
  // An uneven MaxFish, so that the 1004 stock records checked below can only come from this
  // setting and not from the fixture's 1000.
  model_.LengthFrequency()->MaxFish(1004);
  ASSERT_NO_FATAL_FAILURE(Build());
  FishFile::Delete(lftest::kSample);
  FishFile sample(lftest::kSample);
  const std::int32_t before = RunYearZero(sample);
  ASSERT_EQ(model_.LFOutcome().End, LFRunEnd::Finished) << model_.LFOutcome().Reason;
  double N = 0;
  for (long a = 0; a <= model_.MaximumAge(); ++a) N += state_->Numbers(a);
  // The expected recruits come from the same rule the year uses, fed with MaxFish, the age-0
  // number and N summed over ages 0 to MaximumAge.
  const std::int64_t NR = LFStepRules::RecruitCount(1004, state_->Numbers(0), N);
  ASSERT_GT(NR, 0);
  const std::vector<FishRecord> fish = Records(*stock_);
  ASSERT_EQ(fish.size(), 1004u);
  std::int64_t recruits = 0;
  for (const FishRecord& f : fish) {
    if (f.ID > before) {
      ++recruits;
      EXPECT_EQ(f.Age, 0);
    } else {
      EXPECT_GT(f.Age, 0);
    }
  }
  EXPECT_EQ(recruits, NR);
  // The counter moves on by exactly the recruits, so every new fish took exactly one ID.
  EXPECT_EQ(model_.LFFishCounter(), before + NR);
  // 50 is the SampleSize that Prepare sets.
  EXPECT_EQ(sample.Records(), 50);
  EXPECT_GT(model_.TempTotCatch(), 0);
}

TEST_F(LFYears, ASurvivorWeighsWhatItsNewLengthGivesAndOneWithoutALengthNothing) {
  ASSERT_NO_FATAL_FAILURE(Build());
  FishFile::Delete(lftest::kSample);
  FishFile sample(lftest::kSample);
  const std::int32_t before = RunYearZero(sample);
  ASSERT_EQ(model_.LFOutcome().End, LFRunEnd::Finished) << model_.LFOutcome().Reason;
  std::size_t grown = 0;
  for (const FishRecord& f : Records(*stock_)) {
    if (f.ID > before) continue;  // the year's recruits, weighed as they are made
    // A fish with t0 at or above its age has no length, so it must weigh 0.
    if (f.t0 < f.Age) {
      ++grown;
      EXPECT_EQ(f.Weight, LFStepRules::WeightOf(f)) << f.ID;
    } else {
      EXPECT_EQ(f.Weight, 0) << f.ID;
    }
  }
  // Guards against the loop passing with no weighed survivor at all.
  EXPECT_GT(grown, 0u);
}

TEST_F(LFYears, TenYearsFillFourHundredSamplesEachAndAnUnfishedYearEmptySlots) {
  model_.LengthFrequency()->NumYears(10);
  model_.LengthFrequency()->SampleSize(400);
  FishAt(0.3, 0);
  ASSERT_NO_FATAL_FAILURE(Build());
  // Calculate returns false here even though the outcome is Finished, so a completed run is told
  // by LFOutcome and not by the return value.
  EXPECT_FALSE(Calculate());
  EXPECT_EQ(model_.LFOutcome().End, LFRunEnd::Finished);
  const std::vector<FishRecord> sample = Sample();
  // 11 years (0 to 10) of 400 slots give 4400 records, and a year that fishes nothing leaves its
  // 400 slots with ID 0 and Age 0.
  ASSERT_EQ(sample.size(), 4400u);
  for (std::size_t i = 0; i < sample.size(); ++i) {
    // Year 0 fishes at StartF; later years do not fish and sample nothing.
    if (i < 400) {
      ASSERT_GT(sample[i].ID, 0) << i;
      ASSERT_GT(sample[i].Length, 0) << i;
    } else {
      ASSERT_EQ(sample[i].ID, 0) << i;
      ASSERT_EQ(sample[i].Age, 0) << i;
    }
  }
  EXPECT_EQ(stock_->Records(), 1000);
  // Without management only the last year's values join year 0's.
  clsManagement& management = *model_.Management();
  // Slot 10 holds the last year's values, and slot 5 stays 0 because only year 0 and the last year
  // are stored without management.
  EXPECT_EQ(management.ExBArray(10), state_->FishableBiomass());
  EXPECT_EQ(management.TotalCatch(10), model_.TempTotCatch());
  EXPECT_EQ(management.ExBArray(5), 0);
}

TEST_F(LFYears, ManagementSetsEveryYearsFFromTheYearBefore) {
  clsLengthFrequency& lf = *model_.LengthFrequency();
  lf.NumYears(5);
  lf.UseManagement(true);
  FishAt(0.3, 0.3);
  // The same population and year 0 again in a second model, for the values before year 1.
  clsSimpleModel again;
  ASSERT_NO_FATAL_FAILURE(Prepare(again));
  again.LengthFrequency()->NumYears(5);
  FishAt(again, 0.3, 0.3);
  FishFile::Delete("LFTestStock2.tmp");
  FishFile::Delete("LFTestSample2.tmp");
  {
    FishFile stock("LFTestStock2.tmp");
    FishFile sample("LFTestSample2.tmp");
    std::unique_ptr<clsStockState> state;
    bool cancelled = false;
    modUsefulFunctions::RestartRandom(lftest::kSeed);
    ASSERT_TRUE(again.LFInitialise(stock, state, cancelled));
    clsProgress progress;
    again.LFOneYear(stock, *state, 0.3, sample, 0, progress);
    modUsefulFunctions::RestartRandom(lftest::kSeed);
    ASSERT_NO_FATAL_FAILURE(Build());
    EXPECT_FALSE(Calculate());
    clsManagement& management = *model_.Management();
    // Slot 1 must hold the values from the end of year 0, which is the second model's state after
    // its single year.
    EXPECT_EQ(management.ExBArray(1), state->FishableBiomass());
    EXPECT_EQ(management.SSBArray(1), state->SSB());
    EXPECT_EQ(management.TotalCatch(1), again.TempTotCatch());
  }
  FishFile::Delete("LFTestStock2.tmp");
  FishFile::Delete("LFTestSample2.tmp");
  ASSERT_EQ(model_.LFOutcome().End, LFRunEnd::Finished) << model_.LFOutcome().Reason;
  clsManagement& management = *model_.Management();
  for (std::int16_t y = 1; y <= 5; ++y) {
    EXPECT_GE(management.TrueF(y), 0) << y;
    EXPECT_GT(management.ExBArray(y), 0) << y;
  }
  EXPECT_EQ(management.ExBArray(5), state_->FishableBiomass());
  EXPECT_EQ(management.TotalCatch(5), model_.TempTotCatch());
  // 6 years (0 to 5) of 50 slots give 300 records.
  EXPECT_EQ(Sample().size(), 300u);
}

TEST_F(LFYears, CancelMidYearKeepsTheStockOfTheYearsStart) {
  ASSERT_NO_FATAL_FAILURE(Build());
  const std::vector<FishRecord> start = Records(*stock_);
  FishFile::Delete(lftest::kSample);
  FishFile sample(lftest::kSample);
  clsProgress progress;
  progress.Max(1);
  progress.Value(0);
  // Cancel is pressed on the window on view before the year starts, so the year meets a cancel at
  // its first look.
  QTest::mouseClick(lftest::ShownProgress()->cmdCancel, Qt::LeftButton);
  model_.LFOneYear(*stock_, *state_, 0.3, sample, 0, progress);
  const std::vector<FishRecord> after = Records(*stock_);
  ASSERT_EQ(after.size(), start.size());
  // The stock file keeps its records in the same ID order, so a cancelled year leaves the stock as
  // it was at the start of the year.
  for (std::size_t i = 0; i < after.size(); ++i) ASSERT_EQ(after[i].ID, start[i].ID);
  EXPECT_LT(sample.Records(), 50);  // the sample ends with the fish caught so far
  // A cancel still ends as Finished, not Failed.
  EXPECT_EQ(model_.LFOutcome().End, LFRunEnd::Finished);
}

TEST_F(LFYears, ASampleThatCannotFillFailsTheRunInsteadOfHanging) {
  clsLengthFrequency& lf = *model_.LengthFrequency();
  lf.MaxFish(200);
  ASSERT_NO_FATAL_FAILURE(Build());
  // No fish grows long enough for the gear.
  lf.Lc50(1000);
  lf.Lc75(1001);
  EXPECT_FALSE(Calculate());
  EXPECT_EQ(model_.LFOutcome().End, LFRunEnd::Failed);
  const std::string reason = model_.LFOutcome().Reason;
  EXPECT_NE(reason.find("Year 0 read its stock 1000 times over"), std::string::npos) << reason;
  EXPECT_NE(reason.find("0 of 50 fish sampled"), std::string::npos) << reason;
  EXPECT_EQ(log_.Count(reason + " in SUB LFOneYear of clsSimpleModel (Orvanta.exe)"), 1u)
      << log_.Text();
}

TEST_F(LFYears, OneSeedRunTwiceGivesTheSameSample) {
  std::vector<std::vector<FishRecord>> samples;
  for (int run = 0; run < 2; ++run) {
    modUsefulFunctions::RestartRandom(lftest::kSeed);
    // The stock file is recreated on each pass, so the second Build starts from an empty file just
    // as the first did.
    stock_.reset();
    FishFile::Delete(lftest::kStock);
    stock_ = std::make_unique<FishFile>(lftest::kStock);
    ASSERT_NO_FATAL_FAILURE(Build());
    EXPECT_FALSE(Calculate());
    samples.push_back(Sample());
  }
  // 4 years (0 to 3) of 50 slots give 200 records.
  ASSERT_EQ(samples[0].size(), 200u);
  for (std::size_t i = 0; i < samples[0].size(); ++i) {
    ASSERT_EQ(samples[0][i].ID, samples[1][i].ID) << i;
    ASSERT_EQ(samples[0][i].Age, samples[1][i].Age) << i;
    ASSERT_EQ(samples[0][i].Weight, samples[1][i].Weight) << i;
  }
}

}  // namespace
