#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class SampleFile;
struct FishRecord;

// The frequency tables of a length-frequency run: how many of each year's sampled fish fall into
// each length or age bin. Plain C++ without windows, so that the tables can be built from any
// sample file or bytes alone.
namespace lftables {

// The most bins, and the most table columns: tables count them in 16 bits.
inline constexpr long kMostBins = 32767;
inline constexpr long kMostColumns = 32767;

enum class Quantity { Lengths, Ages };

struct BinSettings {
  double Min = 0;   // centre of the first bin
  double Step = 0;  // width of a bin
  double Max = 0;   // upper end of the range, may be fractional
};

// What a table covers: years 0 to NumYears of SampleSize fish each.
struct RunShape {
  long NumYears = 0;
  long SampleSize = 0;
};

// The number of bins: the whole part of (Max - Min) / (Step * 1.0001), plus 1; none for a step
// not above 0, a maximum below the minimum, numbers that are not finite, or more than kMostBins.
std::optional<long> BinCount(const BinSettings& bins);

// The number as the C-locale text of at most 15 significant digits would read back.
double FifteenDigits(double value);
// Centres of bins 1 to `count`: the first is Min, each next the one before plus Step, each kept
// to 15 significant digits so that steps such as 0.1 give 0.3, 0.4 and not sums carrying error.
std::vector<double> Centres(const BinSettings& bins, long count);

// The bin (1 to the number of centres) a value falls in, by the histograms' rule: the first bin
// whose upper border (centre plus half a step) lies above the value, else the last. A value that
// is not a number falls in none (0).
long BinOf(double value, const std::vector<double>& centres, double step);

// The value a record gives for a quantity: length or age.
double ValueOf(const FishRecord& fish, Quantity quantity);

// Counts (index bin - 1) of year `Year`'s sampled fish; empty slots (ID 0 or below) count nowhere.
void ResultsByYear(long Year, const RunShape& shape, Quantity quantity,
                   const std::vector<double>& centres, double step,
                   std::vector<std::int64_t>& counts, SampleFile& file);

struct FrequencyTable {
  std::vector<double> Centres;                    // bins 1 to B
  std::vector<std::vector<std::int64_t>> Counts;  // [year][bin - 1], years 0 to NumYears
  std::int64_t MaxFrequency = 0;                  // the largest count of any bin and year

  long Bins() const { return static_cast<long>(Centres.size()); }
};

// The table of one quantity from the records of `file`. Error 6 when the settings give no bin
// count or the years more than the table's columns, so that nothing is counted then; error 57 when
// the file cannot be read. No content of the file raises an error.
FrequencyTable Build(SampleFile& file, const RunShape& shape, Quantity quantity,
                     const BinSettings& bins);

// Build from the sample file at `path` (a missing file reads as empty) or from its bytes.
FrequencyTable BuildFromFile(const std::string& path, const RunShape& shape, Quantity quantity,
                             const BinSettings& bins);
FrequencyTable BuildFromBytes(std::vector<unsigned char> bytes, const RunShape& shape,
                              Quantity quantity, const BinSettings& bins);

}  // namespace lftables
