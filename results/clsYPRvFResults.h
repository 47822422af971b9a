#pragma once
#include <vector>

#include "results/FCurveResults.h"

// The curves of yield and biomasses per recruit against F of one run, streamed to
// "tmpYPRvF.tmp" (absolute) and "tmpYPRZvF.tmp" (relative to the unexploited stock).
class clsYPRvFResults : public FCurveResults {
 public:
  clsYPRvFResults();

  // One simulation each; arrays hold F levels 1 to NumFLevels.
  void AppendYPRResults(const std::vector<double>& YPR, const std::vector<double>& SSB,
                        const std::vector<double>& FishableBiomass,
                        const std::vector<double>& TotalBiomass);
  void AppendYPRZeroResults(const std::vector<double>& YPRDivB0,
                            const std::vector<double>& SSBDivB0,
                            const std::vector<double>& FishableBiomassDivB0,
                            const std::vector<double>& TotalBiomassDivB0);
};
