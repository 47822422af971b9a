/*
 * Bins one year's sampled fish by age, then fits a catch curve to the counts to estimate total
 * mortality. ResultsByYear fills the counts from the sample file. EstimateZ then takes the bin
 * after the peak from FindPeak, takes the end of the descending limb from ForwardsSearch, and
 * passes that range to Regression for the slope of ln(count). Errors met while reading records or
 * searching are logged and the work goes on. A bad year therefore yields a zero or partial
 * estimate rather than stopping the run.
 */
#include "main/lengthfreq/CatchCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "errors/Pelagon_Error.h"
#include "errors/RaisedError.h"
#include "errors/TrappedError.h"
#include "platform/MessageBox.h"
#include "results/FishFile.h"
#include "results/FishRecord.h"

namespace catchcurve {
namespace {

// Suffixes added to each logged or shown error text to name where it arose.
const char* const kResultsByYear = " in SUB ResultsByYear of clsManagement (Management.dll)";
const char* const kForwardsSearch = " in ForwardsSearch - simulating Len Freqs";
const char* const kRegression = " in FUNC Regression of clsManagement: Orvanta.exe)";

// Logs an error under the number, a blank, its description and the suffix; shows nothing.
void Log(long number, const std::string& description, const char* suffix) noexcept {
  // The whole body is guarded because the function is noexcept: an exception escaping it would
  // terminate the program.
  try {
    TrappedError error;
    error.Number = number;
    error.Description = description;
    Pelagon_Error().HandleError(error, std::nullopt,
                                std::to_string(number) + " " + description + suffix, false, true);
  } catch (...) {
    // Logging must never end the estimate.
  }
}

// The error a fit step ran into is shown, not logged.
void ShowFitError(long number, const std::string& description) {
  Pelagon_Error().ShowMessage(std::to_string(number) + " " + description + kRegression, 0L);
}

// Bins run from 1 to size - 1 because element 0 is unused. An empty vector gives -1, so Holds
// rejects every bin.
int LastBin(const Counts& Freq) { return static_cast<int>(Freq.size()) - 1; }
bool Holds(const Counts& Freq, int bin) { return bin >= 1 && bin <= LastBin(Freq); }

int BinOf(double age, double half, const std::vector<double>& centres) {
  const int bins = static_cast<int>(centres.size()) - 1;
  // A centres vector holding only element 0 has no bin to return.
  if (bins < 1) throw RaisedError(9, "Subscript out of range");
  if (age < centres[1] + half) return 1;
  if (age >= centres[static_cast<std::size_t>(bins)] - half) return bins;
  for (int j = 2; j <= bins - 1; ++j) {
    if (age < centres[static_cast<std::size_t>(j)] + half) return j;
  }
  return 0;  // an age that is not a number
}

}  // namespace

void ResultsByYear(std::int32_t Year, std::int32_t SampleSize, double AgeFStep,
                   const std::vector<double>& BinCentres, Counts& counts, FishFile* File) {
  // Counts are zeroed first, so a missing file or unreadable records leave zeros rather than stale
  // numbers.
  std::fill(counts.begin(), counts.end(), 0);
  const double half = AgeFStep / 2;
  if (File == nullptr) {
    Log(52, "Bad file name or number", kResultsByYear);
    return;
  }
  for (std::int32_t n = 1; n <= SampleSize; ++n) {
    try {
      FishRecord fish;
      File->Read(fishfiles::SampleRecord(Year, SampleSize, n), fish);
      // Records with an ID of 0 or below are empty slots.
      if (fish.ID <= 0) continue;
      const int bin = BinOf(fish.Age, half, BinCentres);
      // Bin 0 (an age that is not a number) and any bin beyond the counts vector are dropped
      // rather than counted.
      if (bin < 1 || bin >= static_cast<int>(counts.size())) continue;
      ++counts[static_cast<std::size_t>(bin)];
    } catch (const RaisedError& error) {
      // Error 53 also puts up a box before it is logged like any other error; the loop then goes
      // on with the next record.
      if (error.Number() == 53) {
        platform::MsgBox("trying to access the fish file", platform::box::OkOnly);
      }
      Log(error.Number(), error.Description(), kResultsByYear);
    }
  }
}

// Finds the largest count, then walks upward looking for a strict fall after a rise, and returns
// the bin after the fall only if the fall is from the maximum. For counts 1, 5, 3, 7, 2 the
// maximum is 7: the fall at bin 3 is from 5 and is passed over, and the fall at bin 5 is from 7,
// so 5 is returned.
int FindPeak(const Counts& Freq) {
  std::int32_t max = 0;
  for (int i = 1; i <= LastBin(Freq); ++i) {
    if (Freq[static_cast<std::size_t>(i)] > max) max = Freq[static_cast<std::size_t>(i)];
  }
  bool rising = false;
  for (int i = 2; i <= LastBin(Freq); ++i) {
    const std::int32_t here = Freq[static_cast<std::size_t>(i)];
    const std::int32_t before = Freq[static_cast<std::size_t>(i - 1)];
    if (here > before) rising = true;
    if (here < before && rising) {
      rising = false;
      if (before == max) return i;
    }
  }
  return 0;
}

int BackwardsSearch(const Counts& Freq, int& Index) {
  // Raises error 9 for any bin outside 1 to the last, so an Index of 0 or one beyond the counts
  // throws instead of reading outside the vector.
  auto at = [&](int bin) {
    if (!Holds(Freq, bin)) throw RaisedError(9, "Subscript out of range");
    return Freq[static_cast<std::size_t>(bin)];
  };
  while (Index != 1 && at(Index) == 0) --Index;
  while (Index != 1 && at(Index) != 0) --Index;
  return Index;
}

// Walks up from Start to the first empty bin. Past the last bin it logs error 9 at each step until
// i exceeds AgeMax, then returns AgeMax + 1. A Start of 0 or below also logs at each step and
// climbs to bin 1, which ends the loop.
int ForwardsSearch(const Counts& Freq, int Start, int AgeMax) {
  int i = Start;
  while (i != 1) {
    if (!Holds(Freq, i)) {
      // Running off the end of the counts is how a limb that reaches the last bin ends.
      if (i > AgeMax) return AgeMax + 1;
      Log(9, "Subscript out of range", kForwardsSearch);
      ++i;
      continue;
    }
    if (Freq[static_cast<std::size_t>(i)] == 0) break;
    ++i;
  }
  return i;
}

// Ordinary least squares of ln(count) on the bin number, from running sums. A bin outside the
// counts or with a zero count is shown as an error. It still adds to n, Sx and Sxx, but not to Sy
// or Sxy.
RegressionLine Regression(const Counts& Freq, int First, int Last) {
  // With one bin the denominator Sxx - Sx*Sx/n is zero, so the zero line is returned instead.
  if (Last == First) return {};
  if (Last < First) {
    // No bin to fit: the bin after the peak is already empty. A year without an estimate must
    // not stop a run with a box, nor make every later year's F not a number.
    Log(11, "Division by zero", kRegression);
    return {};
  }
  double n = 0, Sx = 0, Sy = 0, Sxy = 0, Sxx = 0;
  for (int x = First; x <= Last; ++x) {
    n += 1;
    Sx += x;
    Sxx += static_cast<double>(x) * x;
    if (!Holds(Freq, x)) {
      ShowFitError(9, "Subscript out of range");
    } else if (Freq[static_cast<std::size_t>(x)] <= 0) {
      ShowFitError(5, "Invalid procedure call or argument");
    } else {
      const double y = std::log(static_cast<double>(Freq[static_cast<std::size_t>(x)]));
      Sy += y;
      Sxy += x * y;
    }
  }
  RegressionLine line;
  // For counts 100, 50 and 25 at bins 2 to 4, ln(count) falls by ln 2 per bin, so Slope comes out
  // at about -0.693.
  line.Slope = (Sxy - Sx * Sy / n) / (Sxx - Sx * Sx / n);
  line.Intercept = Sy / n - (Sx / n) * line.Slope;
  return line;
}

// When there is no peak, Start is 0. ForwardsSearch then logs an error and returns 1, and the fit
// over bins 0 to 0 gives a Z of 0.
double EstimateZ(const Counts& counts, int AgeMax) {
  const int Start = FindPeak(counts);
  const int Last = ForwardsSearch(counts, Start, AgeMax) - 1;
  const RegressionLine line = Regression(counts, Start, Last);
  return line.Slope < 0 ? -line.Slope : line.Slope;
}

}  // namespace catchcurve
