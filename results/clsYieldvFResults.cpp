/*
 * Streams each simulation's curves of yield, recruitment and biomasses against F into two
 * temporary files through the FCurveResults base. Absolute values go to the first file and values
 * relative to the unexploited stock go to the second. The five-array overloads only pack their
 * arguments into a YieldSeries and forward to the series forms, which do the writing.
 */
#include "results/clsYieldvFResults.h"

#include "results/ResultWindows.h"

namespace {
// The base receives this function's address and calls it when it needs the opener of the yield
// versus F window.
FCurveResults::Opener Window() { return resultwindows::Windows().YieldvF; }
}  // namespace

clsYieldvFResults::clsYieldvFResults()
    : FCurveResults("clsYieldvFResults", "tmpYvF2.tmp", "tmpYZvF.tmp", &Window) {}

void clsYieldvFResults::AppendYieldResults(const std::vector<double>& Yield,
                                           const std::vector<double>& Recruitment,
                                           const std::vector<double>& SSB,
                                           const std::vector<double>& FishableBiomass,
                                           const std::vector<double>& TotalBiomass) {
  // The argument order becomes the series order, which is the column order in the file, so
  // swapping two arguments writes values under the wrong quantity.
  AppendYieldResults(YieldSeries{{Yield, Recruitment, SSB, FishableBiomass, TotalBiomass}});
}

void clsYieldvFResults::AppendYieldResults(const YieldSeries& values) {
  Append(Files().Absolute(), ArraysOf(values), "AppendYieldResults");
}

void clsYieldvFResults::AppendYieldZeroResults(const std::vector<double>& YieldDivB0,
                                               const std::vector<double>& RecruitmentDivB0,
                                               const std::vector<double>& SSBDivB0,
                                               const std::vector<double>& FishableBiomassDivB0,
                                               const std::vector<double>& TotalBiomassDivB0) {
  AppendYieldZeroResults(YieldSeries{
      {YieldDivB0, RecruitmentDivB0, SSBDivB0, FishableBiomassDivB0, TotalBiomassDivB0}});
}

void clsYieldvFResults::AppendYieldZeroResults(const YieldSeries& values) {
  // Relative values go to the second file, the one named "tmpYZvF.tmp" in the constructor.
  Append(Files().Relative(), ArraysOf(values), "AppendYieldZeroResults");
}
