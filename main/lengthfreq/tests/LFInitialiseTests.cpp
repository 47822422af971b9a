/*
 * Tests LFInitialise, which writes the starting stock of fish to a file and stores the management
 * baseline, using the model_, stock_, state_ and log_ members and the Build, Prepare and Calculate
 * helpers of the lftest::Run fixture. The tests cover the unfished equilibrium kept as the year-0
 * values, a failed start that writes no fish, the cohort layout of a steady stock, and the logging
 * of an incomplete covariance matrix once per run. They also cover a cancelled build that stays in
 * ID order, and LFMakeFileRandom ordering records by keys drawn from the random stream.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "fishing/clsCovarGrowth.h"
#include "main/engine/modEngineUtilities.h"
#include "main/lengthfreq/clsManagement.h"
#include "main/lengthfreq/tests/LFTestSupport.h"
#include "recruitment/clsSRR.h"
#include "results/frmProgress.h"
#include "testsupport/Raised.h"
#include "testsupport/Seams.h"

namespace {

using lftest::Records;
using lftest::ShownProgress;

class LFInitialise : public lftest::Run {};

// With F at 0 the year-0 fishable biomass and SSB are the unfished ones, and the file holds 1000
// fish.
TEST_F(LFInitialise, WithoutFishingTheStockIsTheUnexploitedEquilibrium) {
  model_.LengthFrequency()->StartF(0);
  ASSERT_NO_FATAL_FAILURE(Build());
  clsStockState zero;
  ASSERT_TRUE(model_.EquilNoFishing(zero));
  clsManagement& management = *model_.Management();
  EXPECT_EQ(management.ExBArray(0), management.ExB0());
  EXPECT_EQ(management.SSBArray(0), management.SSB0());
  EXPECT_EQ(management.ExB0(), zero.FishableBiomass());
  EXPECT_EQ(management.StartF(), 0);
  // The aggregate stock has been run forward through a life span since.
  EXPECT_EQ(state_->MaxAge(), zero.MaxAge());
  EXPECT_EQ(stock_->Records(), 1000);
  EXPECT_EQ(model_.LFOutcome().End, LFRunEnd::Finished);
}

// A starting F of 50 fails the build: state_ is reset, nothing is written, and the outcome is
// Failed. The unfished ExB0, SSB0 and the starting F are still kept, while reading year 0 raises
// error 9.
TEST_F(LFInitialise, AStartingFWithoutRecruitsOrNoEquilibriumBuildsNothing) {
  model_.LengthFrequency()->StartF(50);
  state_ = std::make_unique<clsStockState>();
  bool cancelled = true;
  EXPECT_FALSE(model_.LFInitialise(*stock_, state_, cancelled));
  EXPECT_FALSE(state_);
  clsManagement& management = *model_.Management();
  EXPECT_GT(management.ExB0(), 0);
  EXPECT_GT(management.SSB0(), 0);
  EXPECT_EQ(management.StartF(), 50);
  EXPECT_EQ(testsupport::RaisedBy([&] { management.ExBArray(0); }).number, 9);
  EXPECT_EQ(stock_->Records(), 0);
  EXPECT_EQ(model_.LFOutcome().End, LFRunEnd::Failed);

  // Without a relationship there is no unexploited equilibrium: nothing is stored.
  clsSimpleModel unviable;
  ASSERT_NO_FATAL_FAILURE(Prepare(unviable));
  unviable.SRR()->SRRType(srrNone);
  std::unique_ptr<clsStockState> none;
  EXPECT_FALSE(unviable.LFInitialise(*stock_, none, cancelled));
  EXPECT_FALSE(none);
  EXPECT_EQ(unviable.Management()->ExB0(), 0);
  EXPECT_EQ(unviable.Management()->StartF(), 0);
  EXPECT_EQ(stock_->Records(), 0);
}

// With recruitment CV at 0 every pass writes 20 fish per cohort, oldest first, with consecutive
// IDs. For example, with A = 10 a pass is 220 fish, and ID 45 gives (45 - 1) % 220 / 20 = 2, so
// age 8. A counter above one pass shows that the 3000 fish took more than one pass.
TEST_F(LFInitialise, ASteadyStockMakesTwentyNewbornFishOfEveryCohortAPass) {
  model_.SRR()->RecruitmentCV(0);
  model_.LengthFrequency()->MaxFish(3000);
  ASSERT_NO_FATAL_FAILURE(Build());
  const std::int32_t A = model_.MaximumAge();
  const std::int32_t pass = 20 * (A + 1);
  const std::vector<FishRecord> fish = Records(*stock_);
  ASSERT_EQ(fish.size(), 3000u);
  std::set<std::int32_t> ids;
  bool inOrder = true;
  for (std::size_t i = 0; i < fish.size(); ++i) {
    ids.insert(fish[i].ID);
    if (i > 0 && fish[i].ID < fish[i - 1].ID) inOrder = false;
    // Fish k of a pass belongs to cohort k / 20 from the oldest and is as old as its cohort.
    const std::int32_t cohort = (fish[i].ID - 1) % pass / 20;
    ASSERT_EQ(fish[i].Age, A - cohort) << fish[i].ID;
    ASSERT_GT(fish[i].Linfinity, 0);
  }
  EXPECT_EQ(ids.size(), fish.size());
  EXPECT_FALSE(inOrder);                    // shuffled
  EXPECT_GT(model_.LFFishCounter(), pass);  // more than one pass
}

// The covariance matrix belongs to the run: left incomplete, it is logged once a run, not once for
// every fish the run creates (the population, then each year's recruits).
TEST_F(LFInitialise, AnIncompleteCovarianceMatrixIsLoggedOnceARun) {
  // Only the means are entered and no matrix, so each fish would take the means. The line must
  // still appear once for the build and the calculation together.
  clsLengthFrequency& settings = *model_.LengthFrequency();
  settings.UseCovariance(true);
  settings.CovarGrowth()->MeanGPars(1, std::log(28.0));
  settings.CovarGrowth()->MeanGPars(2, std::log(0.08));
  settings.CovarGrowth()->MeanGPars(3, 2.0);
  const std::string line =
      "Covariance parameters are incomplete: Linfinity, K and T0 taken at the means in SUB "
      "GenerateParameters of clsCovarGrowth (Tolvane.dll)";
  Build();
  EXPECT_EQ(stock_->Records(), 1000);
  EXPECT_EQ(log_.Count(line), 1u);
  EXPECT_FALSE(Calculate());
  EXPECT_EQ(log_.Count(line), 1u);
  // The next run says it again.
  stock_.reset();
  FishFile::Delete(lftest::kStock);
  stock_ = std::make_unique<FishFile>(lftest::kStock);
  Build();
  EXPECT_EQ(log_.Count(line), 2u);
}

// The build still returns true but sets cancelled; the fish written so far stay in ID order
// because no shuffle runs, and the progress window is gone.
TEST_F(LFInitialise, ACancelledBuildStaysUnshuffledAndStillSucceeds) {
  // Cancel pressed once a hundred fish stand in the file, on the window the build shows.
  lftest::CancelWhen cancel([this] { return stock_->Records() >= 100; });
  bool cancelled = false;
  EXPECT_TRUE(model_.LFInitialise(*stock_, state_, cancelled));
  EXPECT_TRUE(cancel.Pressed());
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(model_.LFOutcome().End, LFRunEnd::Cancelled);
  const std::vector<FishRecord> fish = Records(*stock_);
  ASSERT_GT(fish.size(), 0u);
  EXPECT_LT(fish.size(), 1000u);
  EXPECT_TRUE(std::is_sorted(fish.begin(), fish.end(),
                             [](const FishRecord& a, const FishRecord& b) { return a.ID < b.ID; }));
  EXPECT_EQ(ShownProgress(), nullptr);
}

// Age is tied to ID, so a record whose fields were split apart by the shuffle would show.
TEST_F(LFInitialise, AShuffleIsAPermutationInTheOrderOfItsKeys) {
  for (std::int32_t id = 1; id <= 1000; ++id) {
    FishRecord fish;
    fish.ID = id;
    fish.Age = id / 10.0;
    model_.LFSaveFish(fish, *stock_);
  }
  modUsefulFunctions::RestartRandom(lftest::kSeed);
  model_.LFMakeFileRandom(1000, *stock_);
  const std::vector<FishRecord> shuffled = Records(*stock_);
  ASSERT_EQ(shuffled.size(), 1000u);

  // Replaying the seed rebuilds the keys, drawn in ID order as NextRandom() * 5000000 truncated to
  // an integer. The shuffled file must be ordered by these keys, with equal keys allowed in either
  // order.
  modUsefulFunctions::RestartRandom(lftest::kSeed);
  std::vector<std::int32_t> key(1001);
  for (std::size_t i = 1; i <= 1000; ++i) {
    key[i] = static_cast<std::int32_t>(modUsefulFunctions::NextRandom() * 5000000);
  }
  std::set<std::int32_t> ids;
  for (std::size_t i = 0; i < shuffled.size(); ++i) {
    ids.insert(shuffled[i].ID);
    EXPECT_EQ(shuffled[i].Age, shuffled[i].ID / 10.0);
    if (i > 0) {
      ASSERT_LE(key[static_cast<std::size_t>(shuffled[i - 1].ID)],
                key[static_cast<std::size_t>(shuffled[i].ID)]);
    }
  }
  EXPECT_EQ(ids.size(), 1000u);

  // The same seed gives the same order, here copied into another file.
  FishFile::Delete(lftest::kSample);
  FishFile target(lftest::kSample);
  stock_.reset();
  FishFile::Delete(lftest::kStock);
  stock_ = std::make_unique<FishFile>(lftest::kStock);
  for (std::int32_t id = 1; id <= 1000; ++id) {
    FishRecord fish;
    fish.ID = id;
    stock_->Write(id, fish);
  }
  modUsefulFunctions::RestartRandom(lftest::kSeed);
  // With a target, the same seed writes the same permutation into the target file, and the source
  // keeps its original order.
  model_.LFMakeFileRandom(1000, *stock_, &target);
  const std::vector<FishRecord> copied = Records(target);
  ASSERT_EQ(copied.size(), 1000u);
  for (std::size_t i = 0; i < copied.size(); ++i) ASSERT_EQ(copied[i].ID, shuffled[i].ID);
  EXPECT_EQ(Records(*stock_)[0].ID, 1);  // the source is left as it was
}

}  // namespace
