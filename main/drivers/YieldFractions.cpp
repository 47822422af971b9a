/*
 * Turns a simulation's yield series into fractions of its unexploited stock.
 */
#include "main/drivers/YieldFractions.h"

#include "main/drivers/FCurveFrame.h"

namespace drivers {

// Yield and fishable biomass share FishableBiomass0; any value not listed in the switch gives 0.
double UnexploitedOf(YieldQuantity quantity, const UnexploitedStock& stock) {
  switch (quantity) {
    // The yield is measured against the stock it is taken from.
    case YieldQuantity::Yield:
      return stock.FishableBiomass0;
    case YieldQuantity::Recruitment:
      return stock.R0;
    case YieldQuantity::SSB:
      return stock.SSB0;
    case YieldQuantity::FishableBiomass:
      return stock.FishableBiomass0;
    case YieldQuantity::TotalBiomass:
      return stock.TotalBiomass0;
  }
  return 0;
}

void MakeRelative(YieldSeries& series, std::size_t first, const UnexploitedStock& stock,
                  bool& failed) {
  for (const YieldQuantity q : kYieldQuantities) {
    const double unexploited = UnexploitedOf(q, stock);
    for (std::size_t k = first; k < series[q].size(); ++k) {
      // For example, an SSB of 30 with an SSB0 of 120 becomes 0.25.
      series[q][k] = Relative(series[q][k], unexploited, failed);
    }
  }
}

}  // namespace drivers
