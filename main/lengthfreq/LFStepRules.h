#pragma once
#include <cmath>
#include <cstdint>

#include "fishing/clsLengthFrequency.h"
#include "parameters/modUsefulFunctions.h"
#include "results/FishRecord.h"
#include "stock/clsSeasons.h"

// The rules of one time step of one fish, with the constants of a year (or of a build) taken
// once: the inner loops then pay only for the selectivity, the survival and the draw of each
// step. Nothing here can fail, so nothing here traps.
class LFStepRules {
 public:
  static constexpr std::int32_t kAlive = 1, kDead = 2, kCaught = 3;

  LFStepRules(const clsSeasons& seasons, const clsLengthFrequency& settings, double F, double M)
      : seasons_(seasons),
        settings_(settings),
        nd_(seasons.NumDelts()),
        ndReal_(static_cast<double>(nd_)),
        F_(F),
        M_(M),
        survivalM_(std::exp(-M / ndReal_)) {}

  std::int32_t NumDelts() const { return static_cast<std::int32_t>(nd_); }
  double StepYears() const { return 1 / ndReal_; }
  // 1 - e^(-K/NumDelts): a fish's share of the way to Linfinity grown in a step.
  double GrowthFactor(double K) const { return 1 - std::exp(-K / ndReal_); }

  // Growth over a step whose end Age the caller has set, leaving the weight for later (nothing
  // reads it before the fish is written). False when the fish has no length yet.
  static bool Grow(FishRecord& fish, double growthFactor, double& meanLength) {
    if (fish.t0 < fish.Age) {
      meanLength = fish.Length;
      fish.Length = fish.Length + (fish.Linfinity - fish.Length) * growthFactor;
      meanLength = (fish.Length + meanLength) / 2;
      return true;
    }
    fish.Length = 0;
    meanLength = 0;
    return false;
  }
  static double WeightOf(const FishRecord& fish) {
    return fish.Alpha * std::pow(fish.Length, fish.Beta);
  }

  // Survival of step Delt of the build, whose season is looked up one step ahead.
  double BuildSurvival(std::int32_t delt, double meanLength) const {
    const long s = delt % nd_ + 1;
    if (!seasons_.IsFishSeason(s)) return survivalM_;
    const double FS = settings_.Selectivity(meanLength) * F_;
    return std::exp(-(M_ + FS) / ndReal_);
  }
  // The build compares in single precision.
  static bool DiesInBuild(double u, double P) {
    return static_cast<float>(u) > static_cast<float>(P);
  }

  // Z, survival PS and catch probability PC of step Delt of a year.
  void YearChances(std::int32_t delt, double meanLength, double& Z, double& PS, double& PC) const {
    if (seasons_.IsFishSeason(delt)) {
      const double FS = settings_.Selectivity(meanLength) * F_;
      Z = FS + M_;
      PS = std::exp(-Z / ndReal_);
      PC = FS / Z * (1 - PS);
    } else {
      Z = M_;
      PS = survivalM_;
      PC = 0;
    }
  }
  static std::int32_t Fate(double u, double PS, double PC, std::int32_t status) {
    if (u > PS) return u <= PS + PC ? kCaught : kDead;
    return status;
  }

  // Newborn fish of a cohort of weight W in a pass: its whole part, one more when u falls below
  // the rest (single precision). A weight that is no count (not a number, negative or beyond any
  // population) makes none.
  static std::int64_t NewbornCount(double W, double u) {
    if (!(W >= 0 && W < 1e15)) return 0;
    const double whole = std::floor(W);
    auto n = static_cast<std::int64_t>(whole);
    if (static_cast<float>(u) < static_cast<float>(W - whole)) ++n;
    return n;
  }

  // Recruits of a year: the age-0 share N0 / N of the aggregate stock in a population of MaxFish,
  // halves to even. N must be above 0.
  static std::int64_t RecruitCount(std::int64_t maxFish, double N0, double N) {
    return static_cast<std::int64_t>(
        modUsefulFunctions::round(static_cast<double>(maxFish) * N0 / N));
  }

 private:
  const clsSeasons& seasons_;
  const clsLengthFrequency& settings_;
  long nd_;
  double ndReal_;
  double F_;
  double M_;
  double survivalM_;
};
