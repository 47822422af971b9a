#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "errors/RaisedError.h"
#include "fishing/clsCatchRecord.h"
#include "fishing/clsLengthFrequency.h"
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

constexpr const char* kYear = "LFOneYear";
constexpr const char* kCalculate = "LFCalculate";
// Cancel is looked at after every so many fish read.
constexpr std::int64_t kPollEvery = 50;
// A year that has read its stock this many times over cannot meet its quotas.
constexpr std::int64_t kMostReadings = 1000;

// The work file lives only within its year, whatever ends the year.
struct WorkFile {
  WorkFile() {
    FishFile::Delete(fishfiles::kWorkFile);
    file = std::make_unique<FishFile>(fishfiles::kWorkFile);
  }
  ~WorkFile() {
    file.reset();
    FishFile::Delete(fishfiles::kWorkFile);
  }
  std::unique_ptr<FishFile> file;
};

std::int16_t Year16(std::int32_t year) {
  if (year > std::numeric_limits<std::int16_t>::max()) throw RaisedError(6, "Overflow");
  return static_cast<std::int16_t>(year);
}

// The year bar: years done of all years, within the 16 bits the bar takes.
short YearsShown(std::int64_t done, std::int64_t total, short max) {
  return static_cast<short>(done * max / std::max<std::int64_t>(total, 1));
}

// What a fish's steps leave for its weight: untouched when no step ran, none while it has no
// length yet, the length-weight curve's once it has grown.
enum class YearGrowth { NoStep, NoLength, Grown };

struct FishYear {
  std::int32_t fate = LFStepRules::kAlive;
  YearGrowth growth = YearGrowth::NoStep;
};

// A fish's steps through the year until it dies or is caught; Z is left as its last step's.
FishYear LiveYear(FishRecord& fish, const LFStepRules& rules, double growthFactor, double& Z) {
  FishYear year;
  const std::int32_t nd = rules.NumDelts();
  const double stepYears = rules.StepYears();
  double meanLength = 0;
  for (std::int32_t step = 1; step <= nd && year.fate == LFStepRules::kAlive; ++step) {
    fish.Age = fish.Age + stepYears;
    year.growth = LFStepRules::Grow(fish, growthFactor, meanLength) ? YearGrowth::Grown
                                                                    : YearGrowth::NoLength;
    double PS = 0, PC = 0;
    rules.YearChances(step, meanLength, Z, PS, PC);
    year.fate = LFStepRules::Fate(modUsefulFunctions::NextRandom(), PS, PC, year.fate);
  }
  return year;
}

void SetWeight(FishRecord& fish, YearGrowth growth) {
  if (growth == YearGrowth::Grown) fish.Weight = LFStepRules::WeightOf(fish);
  if (growth == YearGrowth::NoLength) fish.Weight = 0;
}

// The catch of the aggregate stock at F, which the management procedure reads as the year's.
void FishAggregateStock(clsSimpleModel& model, clsStockState& stock, double F) {
  clsCatchRecord catches;
  double recruits = 0;
  model.OneYearFishing(stock, catches, recruits, F, false);
  model.TempTotCatch(catches.TotMass());
}

// The year's recruits among maxFish fish: the age-0 share of the aggregate stock.
std::int64_t RecruitsOfYear(clsSimpleModel& model, clsStockState& stock, std::int64_t maxFish) {
  double N = 0;
  for (long a = 0; a <= model.MaximumAge(); ++a) N = N + stock.Numbers(a);
  // An empty stock has no share of recruits to give.
  if (!(N > 0)) throw RaisedError(11, "Division by zero");
  return LFStepRules::RecruitCount(maxFish, stock.Numbers(0), N);
}

// The fish loop of a year: each fish read lives its year; a survivor is kept while there is room
// beside the recruits, a caught fish is sampled while the sample has room. It runs until both are
// full, the user cancels, or the stock has been read too often to fill them.
class FishLoop {
 public:
  enum class End { QuotaMet, Cancelled, TooManyReadings };

  FishLoop(clsSimpleModel& model, const clsLengthFrequency& settings, std::int64_t recruits)
      : model_(model),
        settings_(settings),
        maxFish_(settings.MaxFish()),
        sampleSize_(settings.SampleSize()),
        recruits_(recruits) {}

  End Run(FishFile& stockFile, FishFile& workFile, FishFile& sampleFile, double F,
          std::int32_t Year, clsProgress& progress) {
    const std::int64_t firstSlot = static_cast<std::int64_t>(Year) * sampleSize_;
    // Without fishing nothing is caught: the year's sample stays empty.
    if (F == 0) {
      const FishRecord empty;
      for (std::int64_t n = 1; n <= sampleSize_; ++n) sampleFile.Write(firstSlot + n, empty);
      sampled_ = sampleSize_;
    }
    const double M = model_.NaturalMortality()->Mortality();
    const LFStepRules rules(*model_.Seasons(), settings_, F, M);
    FishRecord fish;
    double Z = 0;
    std::int64_t read = 0;
    const std::int64_t mostRead = kMostReadings * std::max<std::int64_t>(maxFish_, 1);
    while (sampled_ < sampleSize_ || RoomForSurvivor()) {
      model_.LFLoadFish(fish, stockFile, static_cast<std::int32_t>(maxFish_));
      ++read;
      const FishYear year = LiveYear(fish, rules, rules.GrowthFactor(fish.K), Z);
      if (year.fate == LFStepRules::kAlive) {
        if (RoomForSurvivor()) {
          ++survivors_;
          SetWeight(fish, year.growth);
          model_.LFSaveFish(fish, workFile);
        }
      } else if (year.fate == LFStepRules::kCaught && sampled_ < sampleSize_) {
        ++sampled_;
        model_.LFMeanFishInDelt(fish, Z, rules.NumDelts());
        sampleFile.Write(firstSlot + sampled_, fish);
      }
      if (read % kPollEvery == 0) {
        if (progress.CancelPressed()) return End::Cancelled;
        if (read >= mostRead) return End::TooManyReadings;
      }
    }
    return End::QuotaMet;
  }

  std::string ShortfallText(std::int32_t Year) const {
    return "Year " + std::to_string(Year) + " read its stock " + std::to_string(kMostReadings) +
           " times over without meeting its quota: " + std::to_string(sampled_) + " of " +
           std::to_string(sampleSize_) + " fish sampled, " + std::to_string(survivors_) + " of " +
           std::to_string(maxFish_ - recruits_) + " survivors.";
  }

 private:
  bool RoomForSurvivor() const { return survivors_ + recruits_ < maxFish_; }

  clsSimpleModel& model_;
  const clsLengthFrequency& settings_;
  const std::int64_t maxFish_;
  const std::int64_t sampleSize_;
  const std::int64_t recruits_;
  std::int64_t sampled_ = 0;
  std::int64_t survivors_ = 0;
};

// The survivors with the year's new recruits, shuffled, become the stock of the next year.
void RenewStock(clsSimpleModel& model, FishFile& workFile, FishFile& stockFile,
                std::int64_t recruits, std::int64_t maxFish) {
  FishRecord fish;
  for (std::int64_t k = 0; k < recruits; ++k) {
    model.LFCreateFish(fish, false);
    model.LFSaveFish(fish, workFile);
  }
  model.LFMakeFileRandom(static_cast<std::int32_t>(maxFish), workFile, &stockFile);
}

}  // namespace

bool clsSimpleModel::LFCalculate(FishFile& StockFileNum, clsStockState& Stock,
                                 const std::string& LFFileName, double& Linf, double& K,
                                 double& tZero, double& M, double& FTarget) {
  lfOutcome_ = LFRunOutcome{};
  std::unique_ptr<FishFile> sample;
  const bool opened = lftrap::Run("FUNCTION", kCalculate, &lfOutcome_.Reason, [&] {
    FishFile::Delete(LFFileName);
    sample = std::make_unique<FishFile>(LFFileName);
  });
  if (!opened) {
    lfOutcome_.End = LFRunEnd::Failed;
    return false;
  }
  clsLengthFrequency& settings = *LengthFrequency();
  clsManagement& management = *Management();
  const std::int64_t numYears = settings.NumYears();
  const bool managed = settings.UseManagement();
  double F = settings.FInYear(0);
  if (managed) LFInitManagement(F, *sample);

  clsProgress progress;
  const auto max = static_cast<short>(std::clamp<std::int64_t>(numYears + 1, 1, 32767));
  lftrap::Run("FUNCTION", kCalculate, [&] {
    progress.Max(max);
    progress.Value(0);
  });
  const auto failed = [&] { return lfOutcome_.End == LFRunEnd::Failed; };
  LFOneYear(StockFileNum, Stock, F, *sample, 0, progress);
  if (!failed()) progress.Value(YearsShown(1, numYears + 1, max));
  if (!failed() && !progress.CancelPressed()) {
    for (std::int32_t Year = 1; Year <= numYears; ++Year) {
      if (managed) {
        lftrap::Run("FUNCTION", kCalculate, [&] {
          const std::int16_t y = Year16(Year);
          if (y != numYears) {
            management.TotalCatch(y, TempTotCatch());
            management.ExBArray(y, Stock.FishableBiomass());
            management.SSBArray(y, Stock.SSB());
          }
        });
        bool managementFailed = false;
        F = management.ManageF(Year, Linf, K, tZero, M, FTarget, managementFailed);
        if (managementFailed) {
          lfOutcome_.End = LFRunEnd::Failed;
          lfOutcome_.Reason =
              "The management procedure gave no F for year " + std::to_string(Year) + ".";
          break;
        }
        lftrap::Run("FUNCTION", kCalculate, [&] { management.TrueF(Year, F); });
      } else {
        F = settings.FInYear(Year);
      }
      LFOneYear(StockFileNum, Stock, F, *sample, Year, progress);
      if (failed()) break;
      if (Year == numYears) {
        lftrap::Run("FUNCTION", kCalculate, [&] {
          const std::int16_t y = Year16(Year);
          management.ExBArray(y, Stock.FishableBiomass());
          management.SSBArray(y, Stock.SSB());
          management.TotalCatch(y, TempTotCatch());
        });
      }
      progress.Value(YearsShown(Year + 1, numYears + 1, max));
      if (progress.CancelPressed()) break;
    }
  }
  const bool cancelled = !failed() && progress.CancelPressed();
  if (cancelled) lfOutcome_.End = LFRunEnd::Cancelled;
  lftrap::Run("FUNCTION", kCalculate, &lfOutcome_.Reason, [&] { sample->Close(); });
  return cancelled;
}

void clsSimpleModel::LFOneYear(FishFile& StockFileNum, clsStockState& Stock, double F,
                               FishFile& SampleFileNum, std::int32_t Year, clsProgress& Progress) {
  std::unique_ptr<WorkFile> work;
  if (!lftrap::Run("SUB", kYear, &lfOutcome_.Reason,
                   [&] { work = std::make_unique<WorkFile>(); })) {
    lfOutcome_.End = LFRunEnd::Failed;
    return;
  }
  lftrap::Run("SUB", kYear, [&] { FishAggregateStock(*this, Stock, F); });

  clsLengthFrequency& settings = *LengthFrequency();
  const std::int64_t maxFish = settings.MaxFish();
  std::int64_t NR = 0;
  lftrap::Run("SUB", kYear, [&] { NR = RecruitsOfYear(*this, Stock, maxFish); });

  FishLoop loop(*this, settings, NR);
  FishLoop::End end = FishLoop::End::QuotaMet;
  const bool ran = lftrap::Run("SUB", kYear, &lfOutcome_.Reason, [&] {
    end = loop.Run(StockFileNum, *work->file, SampleFileNum, F, Year, Progress);
  });
  if (!ran) lfOutcome_.End = LFRunEnd::Failed;
  if (end == FishLoop::End::TooManyReadings) {
    lfOutcome_.End = LFRunEnd::Failed;
    lfOutcome_.Reason = loop.ShortfallText(Year);
    errors::ReportRaised({"SUB", kYear, lftrap::kOwner, lftrap::kDeliverable}, 100,
                         lfOutcome_.Reason);
  }
  // A year that did not finish leaves the stock as it was at its start.
  if (ran && end == FishLoop::End::QuotaMet && !Progress.CancelPressed()) {
    const bool renewed = lftrap::Run("SUB", kYear, &lfOutcome_.Reason, [&] {
      RenewStock(*this, *work->file, StockFileNum, NR, maxFish);
    });
    if (!renewed) lfOutcome_.End = LFRunEnd::Failed;
  }
  work.reset();
}
