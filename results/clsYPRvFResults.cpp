/*
 * Records per-recruit results over a range of F. The constructor gives the base class this class's
 * name, its absolute and relative temp files and its window opener. Each append passes one
 * simulation's four series to the matching file, in the files' column order.
 */
#include "results/clsYPRvFResults.h"

#include "results/ResultWindows.h"

namespace {
// Passed by address, so the window table is read when the base calls it.
FCurveResults::Opener Window() { return resultwindows::Windows().YPRvF; }
}  // namespace

clsYPRvFResults::clsYPRvFResults()
    : FCurveResults("clsYPRvFResults", "tmpYPRvF.tmp", "tmpYPRZvF.tmp", &Window) {}

void clsYPRvFResults::AppendYPRResults(const std::vector<double>& YPR,
                                       const std::vector<double>& SSB,
                                       const std::vector<double>& FishableBiomass,
                                       const std::vector<double>& TotalBiomass) {
  Append(Files().Absolute(), {&YPR, &SSB, &FishableBiomass, &TotalBiomass}, "AppendYPRResults");
}

void clsYPRvFResults::AppendYPRZeroResults(const std::vector<double>& YPRDivB0,
                                           const std::vector<double>& SSBDivB0,
                                           const std::vector<double>& FishableBiomassDivB0,
                                           const std::vector<double>& TotalBiomassDivB0) {
  Append(Files().Relative(), {&YPRDivB0, &SSBDivB0, &FishableBiomassDivB0, &TotalBiomassDivB0},
         "AppendYPRZeroResults");
}
