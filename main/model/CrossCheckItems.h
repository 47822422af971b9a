#pragma once
#include <array>

// The cross-check's warnings, by their item in the status array. Item 1 says that the parameters
// are consistent and item 2 is unused; each warning after them is one row of the catalogue
// (CrossCheckCatalogue.cpp), which the compiler checks against this list.
namespace crosscheck {

enum Item : int {
  kAgeTooHigh = 3,
  kLmAboveLinfinity,
  kLcAboveLinfinity,
  kMKRatioHigh,
  kMKRatioLow,
  kLcTooLong,
  kLmTooLong,
  kTcHuge,
  kTmHuge,
  kAlphaSmall,
  kAlphaBig,
  kBetaSmall,
  kBetaBig,
  kLinfinityLong,
  kLinfinityShort,
  kKBig,
  kKSmall,
  kT0Big,
  kT0Small,
  kMHigh,
  kMLow,
  kNoFishery,
  kNoGrowth,
  kNoLengthWeight,
  kNoMortality,
  kNoAgesLengths,
  kNoSeasons,
  kNoRecruitment,
  kNoSimulations,
  kNoPercent,
  kNoSeed,
  kPercentHigh,
  kPercentLow,
  kTooFewSimulations,
  kTooManySimulations,
  kNoEquilibrium,
  kEndOfItems  // not a warning: one past the last
};

inline constexpr int kConsistentItem = 1;
inline constexpr int kFirstWarning = kAgeTooHigh;
inline constexpr int kLastWarning = kEndOfItems - 1;
inline constexpr int kWarningCount = kLastWarning - kFirstWarning + 1;

// One flag per item, index 0 unused: the status of a check, or the heed flags.
using Flags = std::array<bool, kLastWarning + 1>;

}  // namespace crosscheck
