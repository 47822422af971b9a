#pragma once
#include <vector>

#include "results/FCurveResults.h"
#include "results/YieldSeries.h"

// The equilibrium curves of yield, recruitment and biomasses against F of one run, streamed to
// "tmpYvF2.tmp" (absolute) and "tmpYZvF.tmp" (relative to the unexploited stock).
class clsYieldvFResults : public FCurveResults {
 public:
  clsYieldvFResults();

  // One simulation each; arrays hold F levels 1 to NumFLevels. The five-array forms give the
  // series' quantities in the order of the files.
  void AppendYieldResults(const YieldSeries& values);
  void AppendYieldZeroResults(const YieldSeries& values);
  void AppendYieldResults(const std::vector<double>& Yield, const std::vector<double>& Recruitment,
                          const std::vector<double>& SSB,
                          const std::vector<double>& FishableBiomass,
                          const std::vector<double>& TotalBiomass);
  void AppendYieldZeroResults(const std::vector<double>& YieldDivB0,
                              const std::vector<double>& RecruitmentDivB0,
                              const std::vector<double>& SSBDivB0,
                              const std::vector<double>& FishableBiomassDivB0,
                              const std::vector<double>& TotalBiomassDivB0);
};
