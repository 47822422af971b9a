#pragma once
#include <cstddef>

#include "results/YieldSeries.h"

namespace drivers {

// One simulation's unexploited stock, which the relative results are fractions of.
struct UnexploitedStock {
  double SSB0 = 0;
  double FishableBiomass0 = 0;
  double TotalBiomass0 = 0;
  double R0 = 0;
};

// The unexploited value that `quantity` is given as a fraction of.
double UnexploitedOf(YieldQuantity quantity, const UnexploitedStock& stock);

// Levels `first` on of every quantity as fractions of the stock; a quantity over an unexploited
// value of 0 becomes 0 and sets `failed`.
void MakeRelative(YieldSeries& series, std::size_t first, const UnexploitedStock& stock,
                  bool& failed);

}  // namespace drivers
