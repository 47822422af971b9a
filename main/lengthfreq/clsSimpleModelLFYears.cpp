#include <algorithm>
#include <limits>
#include <memory>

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
  const auto fail = [&](const std::string& why) {
    lfOutcome_.End = LFRunEnd::Failed;
    lfOutcome_.Reason = why;
  };
  if (!lftrap::Run("SUB", kYear, &lfOutcome_.Reason,
                   [&] { work = std::make_unique<WorkFile>(); })) {
    lfOutcome_.End = LFRunEnd::Failed;
    return;
  }
  lftrap::Run("SUB", kYear, [&] {
    clsCatchRecord catches;
    double recruits = 0;
    OneYearFishing(Stock, catches, recruits, F, false);
    TempTotCatch(catches.TotMass());
  });

  clsLengthFrequency& settings = *LengthFrequency();
  const std::int64_t maxFish = settings.MaxFish();
  const std::int64_t sampleSize = settings.SampleSize();
  std::int64_t NR = 0;
  lftrap::Run("SUB", kYear, [&] {
    double N = 0;
    for (long a = 0; a <= MaximumAge(); ++a) N = N + Stock.Numbers(a);
    // An empty stock has no share of recruits to give.
    if (!(N > 0)) throw RaisedError(11, "Division by zero");
    NR = LFStepRules::RecruitCount(maxFish, Stock.Numbers(0), N);
  });

  std::int64_t sampled = 0;
  std::int64_t survivors = 0;
  bool stopped = false;
  const bool ran = lftrap::Run("SUB", kYear, &lfOutcome_.Reason, [&] {
    const std::int64_t firstSlot = static_cast<std::int64_t>(Year) * sampleSize;
    if (F == 0) {
      const FishRecord empty;
      for (std::int64_t n = 1; n <= sampleSize; ++n) SampleFileNum.Write(firstSlot + n, empty);
      sampled = sampleSize;
    }
    const double M = NaturalMortality()->Mortality();
    const LFStepRules rules(*Seasons(), settings, F, M);
    const std::int32_t nd = rules.NumDelts();
    const double stepYears = rules.StepYears();
    FishFile& workFile = *work->file;
    FishRecord fish;
    double Z = 0;
    std::int64_t read = 0;
    const std::int64_t mostRead = kMostReadings * std::max<std::int64_t>(maxFish, 1);
    while (sampled < sampleSize || survivors + NR < maxFish) {
      LFLoadFish(fish, StockFileNum, static_cast<std::int32_t>(maxFish));
      ++read;
      std::int32_t fate = LFStepRules::kAlive;
      const double growth = rules.GrowthFactor(fish.K);
      int grew = -1;  // not grown this year
      double meanLength = 0;
      for (std::int32_t step = 1; step <= nd && fate == LFStepRules::kAlive; ++step) {
        fish.Age = fish.Age + stepYears;
        grew = LFStepRules::Grow(fish, growth, meanLength) ? 1 : 0;
        double PS = 0, PC = 0;
        rules.YearChances(step, meanLength, Z, PS, PC);
        fate = LFStepRules::Fate(modUsefulFunctions::NextRandom(), PS, PC, fate);
      }
      if (fate == LFStepRules::kAlive) {
        if (survivors + NR < maxFish) {
          ++survivors;
          if (grew >= 0) fish.Weight = grew == 1 ? LFStepRules::WeightOf(fish) : 0;
          LFSaveFish(fish, workFile);
        }
      } else if (fate == LFStepRules::kCaught && sampled < sampleSize) {
        ++sampled;
        LFMeanFishInDelt(fish, Z, nd);
        SampleFileNum.Write(firstSlot + sampled, fish);
      }
      if (read % kPollEvery == 0) {
        if (Progress.CancelPressed()) {
          stopped = true;
          return;
        }
        if (read >= mostRead) {
          fail("Year " + std::to_string(Year) + " read its stock " + std::to_string(kMostReadings) +
               " times over without meeting its quota: " + std::to_string(sampled) + " of " +
               std::to_string(sampleSize) + " fish sampled, " + std::to_string(survivors) + " of " +
               std::to_string(maxFish - NR) + " survivors.");
          errors::ReportRaised({"SUB", kYear, lftrap::kOwner, lftrap::kDeliverable}, 100,
                               lfOutcome_.Reason);
          stopped = true;
          return;
        }
      }
    }
  });
  if (!ran) lfOutcome_.End = LFRunEnd::Failed;
  // A year that did not finish leaves the stock as it was at its start.
  if (ran && !stopped && !Progress.CancelPressed()) {
    const bool renewed = lftrap::Run("SUB", kYear, &lfOutcome_.Reason, [&] {
      FishFile& workFile = *work->file;
      FishRecord fish;
      for (std::int64_t k = 0; k < NR; ++k) {
        LFCreateFish(fish, false);
        LFSaveFish(fish, workFile);
      }
      LFMakeFileRandom(static_cast<std::int32_t>(maxFish), workFile, &StockFileNum);
    });
    if (!renewed) lfOutcome_.End = LFRunEnd::Failed;
  }
  work.reset();
}
