#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QtTest/QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "fishing/clsLengthFrequency.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/lengthfreq/LFCancelLook.h"
#include "main/lengthfreq/tests/ManagementTestSupport.h"
#include "main/model/clsSimpleModel.h"
#include "main/model/tests/ModelTestSupport.h"
#include "parameters/modUsefulFunctions.h"
#include "results/FishFile.h"
#include "results/FishRecord.h"
#include "results/clsProgress.h"
#include "results/frmProgress.h"
#include "stock/clsStockState.h"

namespace lftest {

inline constexpr float kSeed = 4711;
inline constexpr const char* kStock = "LFTestStock.tmp";
inline constexpr const char* kSample = "LFTestSample.tmp";

inline bool Exists(const char* name) { return std::filesystem::exists(FishFile::PathOf(name)); }

// Every record of a fish file, from record 1.
inline std::vector<FishRecord> Records(FishFile& file) {
  std::vector<FishRecord> fish(static_cast<std::size_t>(file.Records()));
  for (std::size_t i = 0; i < fish.size(); ++i)
    file.Read(static_cast<std::int64_t>(i) + 1, fish[i]);
  return fish;
}

// The progress window on view, if any.
inline results::frmProgress* ShownProgress() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* progress = qobject_cast<results::frmProgress*>(widget);
    if (progress != nullptr && progress->isVisible()) return progress;
  }
  return nullptr;
}

// While one lives, Cancel is pressed on the progress window on view at the first look at Cancel
// at which `when` holds, and the population build looks at every poll, so that the press is seen
// at that state however fast the machine runs.
class CancelWhen {
 public:
  explicit CancelWhen(std::function<bool()> when) {
    clsProgress::OnCancelLookForTesting([this, when = std::move(when)] {
      if (pressed_ || !when()) return;
      if (results::frmProgress* progress = ShownProgress()) {
        pressed_ = true;
        QTest::mouseClick(progress->cmdCancel, Qt::LeftButton);
      }
    });
  }
  ~CancelWhen() { clsProgress::OnCancelLookForTesting(nullptr); }
  CancelWhen(const CancelWhen&) = delete;
  CancelWhen& operator=(const CancelWhen&) = delete;
  bool Pressed() const { return pressed_; }

 private:
  lfcancellook::EveryPollForTesting everyPoll_;
  bool pressed_ = false;
};

// A model set up as the run's driver leaves it: the default scenario, the settings' own growth
// components copied from the model's, the model's own parameters exact, a small population and a
// fixed seed.
class Run : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Prepare(model_));
    FishFile::Delete(kStock);
    FishFile::Delete(kSample);
    stock_ = std::make_unique<FishFile>(kStock);
  }
  void TearDown() override {
    stock_.reset();
    FishFile::Delete(kStock);
    FishFile::Delete(kSample);
    EXPECT_FALSE(Exists(fishfiles::kWorkFile));
    EXPECT_FALSE(Exists(fishfiles::kShuffleFile));
  }

  static void Prepare(clsSimpleModel& model) {
    modeltest::Consistent(model);
    clsLengthFrequency& lf = *model.LengthFrequency();
    model.VonBertalanffy()->Copy(*lf.VonBertalanffy());
    model.LengthWeight()->Copy(*lf.LengthWeight());
    model.AgesAndLengths()->Copy(*lf.AgesAndLengths());
    model.LFRemoveRestoreUncertainty(true);
    // The oldest age of the exact values, as the run's driver finds it.
    ASSERT_TRUE(model.GenerateNewValues());
    lf.MaxFish(1000);
    lf.NumYears(3);
    lf.SampleSize(50);
    lf.Lc50(15);
    lf.Lc75(20);
    modUsefulFunctions::RestartRandom(kSeed);
  }

  // The population; fails the test when it is not built whole (call it through
  // ASSERT_NO_FATAL_FAILURE, so that the test stops there).
  void Build() {
    bool cancelled = true;
    ASSERT_TRUE(model_.LFInitialise(*stock_, state_, cancelled));
    ASSERT_FALSE(cancelled);
    ASSERT_TRUE(state_);
  }
  bool Calculate() {
    double linf = 30, k = 0.08, t0 = -1, m = 0.065, fTarget = 0.2;
    return model_.LFCalculate(*stock_, *state_, kSample, linf, k, t0, m, fTarget);
  }

  mgmttest::Log log_;
  clsSimpleModel model_;
  std::unique_ptr<FishFile> stock_;
  std::unique_ptr<clsStockState> state_;
};

}  // namespace lftest
