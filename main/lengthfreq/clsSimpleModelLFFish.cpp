/*
 * Makes, steps and shuffles individual fish for the length-frequency simulation. LFCreateFish
 * numbers a fish and draws its growth and weight parameters; the per-step calls hand growth, death
 * and fate to LFStepRules; LFMeanFishInDelt moves a dead fish back to its mean time of death;
 * LFMakeFileRandom reorders a fish file by random keys. The ID counter and the covariance log flag
 * persist across calls until a Reset call clears them.
 */
#include <cmath>
#include <vector>

#include "errors/ErrorCapture.h"
#include "fishing/clsCovarGrowth.h"
#include "fishing/clsLengthFrequency.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/engine/modEngineUtilities.h"
#include "main/lengthfreq/FishFileMap.h"
#include "main/lengthfreq/LFStepRules.h"
#include "main/lengthfreq/LFTrap.h"
#include "main/model/clsSimpleModel.h"
#include "parameters/clsDualval.h"
#include "parameters/modUsefulFunctions.h"
#include "results/FishFile.h"
#include "results/FishRecord.h"

namespace {

// Identifiers wrap to 1 after this one.
constexpr std::int32_t kLastID = 2147483646;
// Shuffle keys run from 0 to this less one.
constexpr double kKeyRange = 5000000;

// The shuffle file lives only while it is in use, whatever ends the shuffle.
struct ShuffleFile {
  // Any leftover file is deleted first so the shuffle starts from an empty file; the destructor
  // closes the file before deleting it.
  ShuffleFile() {
    FishFile::Delete(fishfiles::kShuffleFile);
    file = std::make_unique<FishFile>(fishfiles::kShuffleFile);
  }
  ~ShuffleFile() {
    file.reset();
    FishFile::Delete(fishfiles::kShuffleFile);
  }
  std::unique_ptr<FishFile> file;
};

}  // namespace

void clsSimpleModel::LFCreateFish(FishRecord& Fish, bool Reset) {
  if (Reset) {
    lfFishCounter_ = 0;
    lfCovarianceLogged_ = false;
    return;
  }
  // IDs run from 1 to kLastID: at 2147483646 the counter goes to 0 and the next fish gets ID 1.
  if (lfFishCounter_ > kLastID - 1) lfFishCounter_ = 0;
  ++lfFishCounter_;
  Fish.ID = lfFishCounter_;
  Fish.Age = 0;
  clsLengthFrequency& settings = *LengthFrequency();
  clsVonBertalanffy& growth = *settings.VonBertalanffy();
  lftrap::Run("SUB", "LFCreateFish", [&] {
    if (settings.UseCovariance()) {
      // Errors from the covariance draw are captured, not raised, and only the first capture after
      // a reset is written to the log.
      errors::ErrorCapture held;
      {
        const errors::ScopedErrorCapture capture(held);
        settings.CovarGrowth()->GenerateParameters(Fish.Linfinity, Fish.K, Fish.t0);
      }
      if (!held.Empty() && !lfCovarianceLogged_) {
        lfCovarianceLogged_ = true;
        held.WriteToLog();
      }
    } else {
      growth.GenerateNewValues();
      Fish.Linfinity = growth.Linfinity()->Value();
      Fish.K = growth.K()->Value();
      Fish.t0 = growth.T0()->Value();
    }
  });
  lftrap::Run("SUB", "LFCreateFish", [&] {
    Fish.Length = growth.Length(Fish.Age, Value(Fish.Linfinity), Value(Fish.K), Value(Fish.t0));
  });
  clsLengthWeight& weight = *settings.LengthWeight();
  lftrap::Run("SUB", "LFCreateFish", [&] {
    weight.GenerateNewValues();
    Fish.Alpha = weight.Alpha()->Value();
    Fish.Beta = weight.Beta()->Value();
    Fish.Weight = weight.Weight(Fish.Length);
  });
}

void clsSimpleModel::LFUpdateFish(FishRecord& Fish, double& MeanLength) {
  // F and M of 0 are enough here, since only the growth factor is used; a failed growth gives
  // weight 0.
  const LFStepRules rules(*Seasons(), *LengthFrequency(), 0, 0);
  Fish.Weight = LFStepRules::Grow(Fish, rules.GrowthFactor(Fish.K), MeanLength)
                    ? LFStepRules::WeightOf(Fish)
                    : 0;
}

void clsSimpleModel::LFDiedinDelt(std::int32_t Delt, double MeanLength, double F, double M,
                                  std::int32_t& Status) {
  const LFStepRules rules(*Seasons(), *LengthFrequency(), F, M);
  const double P = rules.BuildSurvival(Delt, MeanLength);
  if (LFStepRules::DiesInBuild(modUsefulFunctions::NextRandom(), P)) Status = LFStepRules::kDead;
}

void clsSimpleModel::LFStatusInDelt(std::int32_t Delt, double MeanLength, double F, double M,
                                    std::int32_t& Status, double& Z) {
  const LFStepRules rules(*Seasons(), *LengthFrequency(), F, M);
  double PS = 0, PC = 0;
  rules.YearChances(Delt, MeanLength, Z, PS, PC);
  Status = LFStepRules::Fate(modUsefulFunctions::NextRandom(), PS, PC, Status);
}

void clsSimpleModel::LFMeanFishInDelt(FishRecord& Fish, double Z, std::int32_t NumDelts) {
  const double nd = NumDelts;
  double offset = 0;
  // Below 0.000001 the midpoint of the step is used, avoiding a division by nearly zero.
  // Otherwise, with Z of 2 and 4 steps, E is 0.6065 and the offset is 0.5 - 0.3853 = 0.1147,
  // earlier than the 0.125 midpoint.
  if (Z / nd < 0.000001) {
    offset = 0.5 / nd;
  } else {
    // The mean time of death within a step under the rate Z.
    const double E = std::exp(-Z / nd);
    offset = 1 / Z - E / ((1 - E) * nd);
  }
  Fish.Age = Fish.Age - 1 / nd + offset;
  Fish.Length =
      Fish.Age <= Fish.t0 ? 0 : Fish.Linfinity * (1 - std::exp(-Fish.K * (Fish.Age - Fish.t0)));
  Fish.Weight = LFStepRules::WeightOf(Fish);
}

// Sorting random keys with their record numbers gives a random order; without a target the
// shuffled copy goes to a temporary file and is copied back, since writing into the file being
// read would overwrite unread records.
void clsSimpleModel::LFMakeFileRandom(std::int32_t NumFish, FishFile& FileNum,
                                      FishFile* TargetFileNum) {
  lftrap::Run("SUB", "LFMakeFileRandom", [&] {
    std::unique_ptr<ShuffleFile> shuffle;
    if (TargetFileNum == nullptr) shuffle = std::make_unique<ShuffleFile>();
    const auto n = static_cast<std::size_t>(std::max(NumFish, 0));
    std::vector<std::int32_t> key(n + 1), index(n + 1);
    for (std::int32_t i = 1; i <= NumFish; ++i) {
      key[static_cast<std::size_t>(i)] =
          static_cast<std::int32_t>(modUsefulFunctions::NextRandom() * kKeyRange);
      index[static_cast<std::size_t>(i)] = i;
    }
    sort2(NumFish, key, index);
    FishFile& target = shuffle ? *shuffle->file : *TargetFileNum;
    FishRecord fish;
    {
      // The source map ends with this scope, before the copy-back writes into the same file.
      const FishFileMap source(FileNum);
      for (std::int32_t i = 1; i <= NumFish; ++i) {
        source.Read(index[static_cast<std::size_t>(i)], fish);
        target.Write(i, fish);
      }
    }
    // With a target given, the source file is left in its first order.
    if (!shuffle) return;
    for (std::int32_t i = 1; i <= NumFish; ++i) {
      target.Read(i, fish);
      FileNum.Write(i, fish);
    }
  });
}
