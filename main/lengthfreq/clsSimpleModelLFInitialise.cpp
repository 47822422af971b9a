/*
 * Builds the starting population file for a run. It finds the unexploited equilibrium and records
 * its biomasses in management, then the stock at the starting F; from that stock's recruitment it
 * weights each cohort, creates fish cohort by cohort, steps each from birth to time 0 and saves
 * survivors until MaxFish are written, then shuffles the file. The end and reason are left in
 * lfOutcome_, and progress and Cancel are checked sparingly.
 */
#include <algorithm>
#include <chrono>
#include <vector>

#include "fishing/clsCatchRecord.h"
#include "fishing/clsLengthFrequency.h"
#include "main/lengthfreq/LFCancelLook.h"
#include "main/lengthfreq/LFStepRules.h"
#include "main/lengthfreq/LFTrap.h"
#include "main/lengthfreq/clsManagement.h"
#include "main/model/clsSimpleModel.h"
#include "mortality/clsNaturalMortality.h"
#include "parameters/modUsefulFunctions.h"
#include "results/FishFile.h"
#include "results/FishRecord.h"
#include "results/clsProgress.h"
#include "stock/clsSeasons.h"
#include "stock/clsStockState.h"

namespace {

constexpr const char* kProcedure = "LFInitialise";
// The bar moves in at most this many steps, and at most every kRedrawEvery: drawing it costs as
// much as thousands of fish.
constexpr std::int64_t kProgressSteps = 1000;
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);
// The clock is read every kPollEvery newborn fish to see whether a look at Cancel is due.
constexpr std::int64_t kPollEvery = 50;

// The progress bar over MaxFish fish, moved only when its value changes.
class FishProgress {
 public:
  // A total of at least 1 keeps Made from dividing by zero: with 250000 fish the bar has 1000
  // steps, and 500 fish shows 2.
  FishProgress(clsProgress& progress, std::int64_t total)
      : progress_(progress),
        total_(std::max<std::int64_t>(total, 1)),
        max_(static_cast<short>(std::min(total_, kProgressSteps))) {
    lftrap::Run("FUNCTION", kProcedure, [&] {
      progress_.Max(max_);
      progress_.Value(0);
    });
  }
  // A changed value is still skipped within 100 ms of the last draw, to be shown by a later call.
  void Made(std::int64_t count) {
    const auto value = static_cast<short>(count * max_ / total_);
    if (value == shown_) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - drawn_ < kRedrawEvery) return;
    drawn_ = now;
    shown_ = value;
    progress_.Value(value);
  }

 private:
  clsProgress& progress_;
  std::int64_t total_;
  short max_;
  short shown_ = 0;
  std::chrono::steady_clock::time_point drawn_ = std::chrono::steady_clock::now();
};

}  // namespace

bool clsSimpleModel::LFInitialise(FishFile& StockFileNum, std::unique_ptr<clsStockState>& Stock,
                                  bool& Cancelled) {
  lfOutcome_ = LFRunOutcome{};
  clsLengthFrequency& settings = *LengthFrequency();
  clsManagement& management = *Management();
  clsProgress progress;
  lftrap::Run("FUNCTION", kProcedure, [&] { settings.SetSelectivityParams(); });

  clsStockState unexploited;
  bool viable = false;
  lftrap::Run("FUNCTION", kProcedure, [&] { viable = EquilNoFishing(unexploited); });
  const double startF = settings.StartF();
  if (viable) {
    management.ExB0(unexploited.FishableBiomass());
    management.SSB0(unexploited.SSB());
    lftrap::Run("FUNCTION", kProcedure, [&] {
      // At F of 0 the unexploited stock is used; otherwise a stock whose equilibrium recruits are
      // not positive makes the start not viable.
      if (startF == 0) {
        Stock = std::make_unique<clsStockState>();
        unexploited.Copy(*Stock);
      } else {
        auto atF = std::make_unique<clsStockState>();
        double ssb = 0, recruits = 0;
        CalculateEquilibrium(startF, ssb, recruits, atF.get());
        if (recruits > 0) {
          Stock = std::move(atF);
        } else {
          Stock.reset();
          viable = false;
        }
      }
    });
    if (!Stock) viable = false;
    if (Stock) {
      management.ExBArray(0, Stock->FishableBiomass());
      management.SSBArray(0, Stock->SSB());
    }
    // StartF is recorded whenever the unexploited state is viable, even if the stock at F is not.
    management.StartF(startF);
  }

  bool failed = false;
  if (viable) {
    failed = !lftrap::Run("FUNCTION", kProcedure, &lfOutcome_.Reason, [&] {
      const std::int32_t A = MaximumAge();
      const std::int64_t maxFish = settings.MaxFish();
      // Cohort y of -A to 0 sits at index y + A.
      std::vector<double> R(static_cast<std::size_t>(A) + 1), W(R.size());
      R[0] = Stock->Numbers(0);
      for (std::int32_t y = -A + 1; y <= 0; ++y) {
        clsCatchRecord catches;
        catches.TotMass(0);
        // Index 0 comes from the stock's age-0 numbers; each later index is passed to one year of
        // the stock fished at startF.
        OneYearFishing(*Stock, catches, R[static_cast<std::size_t>(y + A)], startF, y == -A + 1);
      }
      if (progress.CancelPressed()) return;
      // A cohort whose R equals R[0] gets weight 20, one with half as much gets 10.
      for (std::size_t c = 0; c < R.size(); ++c) W[c] = 20 * R[c] / R[0];

      const double M = NaturalMortality()->Mortality();
      const LFStepRules rules(*Seasons(), settings, startF, M);
      const std::int32_t nd = rules.NumDelts();
      std::int64_t count = 0;
      std::int64_t newborn = 0;
      auto looked = std::chrono::steady_clock::now();
      FishRecord fish;
      LFCreateFish(fish, true);
      // A new population is a new file: reading starts from its first record.
      lfReadPosition_ = 0;
      FishProgress bar(progress, maxFish);
      // Cohorts are cycled again until enough fish survive.
      while (count < maxFish) {
        for (std::int32_t y = -A; y <= 0; ++y) {
          const double w = W[static_cast<std::size_t>(y + A)];
          const std::int64_t n = LFStepRules::NewbornCount(w, modUsefulFunctions::NextRandom());
          for (std::int64_t k = 0; k < n; ++k) {
            std::int32_t fate = LFStepRules::kAlive;
            std::int32_t delt = 0;
            // Cohort y starts -y years before time 0: with y of -3 and 4 steps a year the fish
            // lives through 12 steps to age 3, while cohort 0 takes no steps and keeps its newborn
            // values.
            std::int64_t t = static_cast<std::int64_t>(y) * nd;
            LFCreateFish(fish, false);
            const double growth = rules.GrowthFactor(fish.K);
            bool grew = false;
            double meanLength = 0;
            while (fate == LFStepRules::kAlive && t < 0) {
              ++t;
              ++delt;
              fish.Age = static_cast<double>(delt) / nd;
              grew = LFStepRules::Grow(fish, growth, meanLength);
              if (LFStepRules::DiesInBuild(modUsefulFunctions::NextRandom(),
                                           rules.BuildSurvival(delt, meanLength))) {
                fate = LFStepRules::kDead;
              }
            }
            if (fate == LFStepRules::kAlive) {
              // Weight is recomputed only after a step; a failed growth gives 0.
              if (delt > 0) fish.Weight = grew ? LFStepRules::WeightOf(fish) : 0;
              ++count;
              LFSaveFish(fish, StockFileNum);
              if (count >= maxFish) {
                progress.Value(progress.Max());
                return;
              }
              bar.Made(count);
            }
            // The counter includes fish that died, and the clock decides whether a look at Cancel
            // is due.
            if (++newborn % kPollEvery == 0 && lfcancellook::Due(looked)) {
              if (progress.CancelPressed()) return;
            }
          }
        }
      }
    });
  }
  // A failed generation ends here, so the file is not shuffled and Cancelled is cleared.
  if (failed) {
    lfOutcome_.End = LFRunEnd::Failed;
    Cancelled = false;
    return false;
  }
  if (viable && !progress.CancelPressed()) {
    LFMakeFileRandom(static_cast<std::int32_t>(settings.MaxFish()), StockFileNum);
  }
  Cancelled = progress.CancelPressed();
  if (Cancelled) lfOutcome_.End = LFRunEnd::Cancelled;
  // A non-viable start is reported as Failed, replacing a Cancelled end.
  if (!viable) {
    lfOutcome_.End = LFRunEnd::Failed;
    lfOutcome_.Reason = "The starting equilibrium is not viable.";
  }
  return viable;
}
