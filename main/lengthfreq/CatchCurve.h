#pragma once
#include <cstdint>
#include <vector>

class FishFile;

// A fitted straight line.
struct RegressionLine {
  double Intercept = 0;
  double Slope = 0;
};

// The catch-curve estimate of total mortality from one year's sample: the fish are counted by
// age bin, and Z is the slope of ln(count) against the bin number down the descending limb that
// follows the modal bin. Bins are numbered from 1; element 0 of every array is unused.
namespace catchcurve {

using Counts = std::vector<std::int32_t>;

// Counts the sampled fish of Year (its SampleSize records of the sample file) into the bins of
// width AgeFStep around BinCentres. Ages below the first bin go to the first, ages above the last
// to the last, an age on the edge between two bins to the upper one. Empty slots are not counted;
// a record that cannot be read is logged and skipped.
void ResultsByYear(std::int32_t Year, std::int32_t SampleSize, double AgeFStep,
                   const std::vector<double>& BinCentres, Counts& counts, FishFile* File);

// The bin after the first top that holds the largest count, is reached by a strict rise and left
// by a strict fall (a flat top counts as one); 0 when there is none.
int FindPeak(const Counts& Freq);
// From Index downwards: past empty bins, then past non-empty ones; the first empty bin below a
// non-empty one, or bin 1. Left in Index too.
int BackwardsSearch(const Counts& Freq, int& Index);
// The first empty bin at or after Start (bin 1 stops the search); AgeMax + 1 when the limb runs
// to the last bin.
int ForwardsSearch(const Counts& Freq, int Start, int AgeMax);
// The least-squares line of ln Freq(x) against x over bins First to Last; (0, 0) for one bin or
// none.
RegressionLine Regression(const Counts& Freq, int First, int Last);
// Z: the absolute slope down the limb after the peak, up to the last bin before the first empty
// one.
double EstimateZ(const Counts& counts, int AgeMax);

}  // namespace catchcurve
