/*
 * Counts each year's sampled fish into bins of length or age. Build first checks that the years
 * fit the table's columns and that the settings give a valid bin count. It then makes the bin
 * centres and, for year 0 to NumYears, reads that year's block of SampleSize records through
 * ResultsByYear. The largest count of any bin and year is tracked along the way. BuildFromFile and
 * BuildFromBytes only wrap a SampleFile around a path or a byte buffer.
 */
#include "results/LFTables.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "errors/RaisedError.h"
#include "results/FishRecord.h"
#include "results/SampleFile.h"
#include "results/modGraphs.h"

namespace lftables {
namespace {

// The bin width is taken a little wide, so that a range of whole steps gives no extra bin from
// rounding: Min 10, Max 100, Step 1 gives 90 bins.
constexpr double kWidening = 1.0001;

// The first record of year `Year`, less one; none when the number does not fit.
std::optional<std::int64_t> YearStart(long Year, long SampleSize) {
  // The multiplication is checked for overflow so that a huge year or sample size skips the year
  // instead of reading a wrapped record number.
  std::int64_t start = 0;
  if (__builtin_mul_overflow(static_cast<std::int64_t>(Year), SampleSize, &start)) {
    return std::nullopt;
  }
  return start;
}

}  // namespace

std::optional<long> BinCount(const BinSettings& bins) {
  if (!std::isfinite(bins.Min) || !std::isfinite(bins.Max) || !std::isfinite(bins.Step) ||
      !(bins.Step > 0) || bins.Max < bins.Min) {
    return std::nullopt;
  }
  // For example, Min 0, Max 10 and Step 2.5 give 10 / 2.50025 = 3.9996, so 3 + 1 = 4 bins centred
  // at 0, 2.5, 5 and 7.5.
  const double quotient = (bins.Max - bins.Min) / (bins.Step * kWidening);
  // A quotient of kMostBins or more would give more than kMostBins bins after adding 1.
  if (!std::isfinite(quotient) || quotient >= kMostBins) return std::nullopt;
  return static_cast<long>(quotient) + 1;
}

double FifteenDigits(double value) {
  // Infinities and NaN pass through unchanged.
  if (!std::isfinite(value)) return value;
  char text[32];
  const auto written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
  double read = value;
  // If the text does not fit the buffer, the value is returned unrounded.
  if (written.ec != std::errc()) return value;
  const auto parsed = std::from_chars(text, written.ptr, read, std::chars_format::general);
  // Rounding up past the largest double reads as out of range: the number stays as it was.
  return parsed.ec == std::errc() ? read : value;
}

std::vector<double> Centres(const BinSettings& bins, long count) {
  std::vector<double> centres;
  if (count < 1) return centres;
  centres.reserve(static_cast<std::size_t>(count));
  centres.push_back(FifteenDigits(bins.Min));
  // Each centre is built from the rounded one before it, so rounding error does not build up along
  // the bins.
  for (long r = 2; r <= count; ++r) centres.push_back(FifteenDigits(centres.back() + bins.Step));
  return centres;
}

long BinOf(double value, const std::vector<double>& centres, double step) {
  // NaN is filtered out here, before the column search.
  if (std::isnan(value)) return 0;
  // The half step is the distance from a centre to its upper border.
  return modGraphs::ColumnOf(value, centres, step / 2);
}

double ValueOf(const FishRecord& fish, Quantity quantity) {
  return quantity == Quantity::Lengths ? fish.Length : fish.Age;
}

void ResultsByYear(long Year, const RunShape& shape, Quantity quantity,
                   const std::vector<double>& centres, double step,
                   std::vector<std::int64_t>& counts, SampleFile& file) {
  // The counts are zeroed first, so a year whose start overflows, or that lies past the file's
  // end, counts nothing.
  counts.assign(centres.size(), 0);
  const std::optional<std::int64_t> start = YearStart(Year, shape.SampleSize);
  if (!start) return;
  // Records past the end of the file are empty slots: the rest of the year counts nothing.
  const std::int64_t last = std::min<std::int64_t>(shape.SampleSize, file.Records() - *start);
  FishRecord fish;
  for (std::int64_t i = 1; i <= last; ++i) {
    file.Read(*start + i, fish);
    if (fish.ID <= 0) continue;
    const long bin = BinOf(ValueOf(fish, quantity), centres, step);
    // A bin of 0, from a NaN value, is not counted.
    if (bin > 0) ++counts[static_cast<std::size_t>(bin - 1)];
  }
}

FrequencyTable Build(SampleFile& file, const RunShape& shape, Quantity quantity,
                     const BinSettings& bins) {
  // The table needs NumYears + 2 columns: centres, equilibrium and each year.
  if (shape.NumYears < 0 || shape.NumYears + 2 > kMostColumns) {
    throw RaisedError(6, "Overflow: the years do not fit in a table");
  }
  const std::optional<long> count = BinCount(bins);
  if (!count) throw RaisedError(6, "Overflow: the bins give no number of bins from 1 to 32767");
  FrequencyTable table;
  table.Centres = Centres(bins, *count);
  // One row of counts for equilibrium plus one per year.
  table.Counts.resize(static_cast<std::size_t>(shape.NumYears) + 1);
  for (long Year = 0; Year <= shape.NumYears; ++Year) {
    std::vector<std::int64_t>& counts = table.Counts[static_cast<std::size_t>(Year)];
    ResultsByYear(Year, shape, quantity, table.Centres, bins.Step, counts, file);
    for (std::int64_t n : counts) table.MaxFrequency = std::max(table.MaxFrequency, n);
  }
  return table;
}

FrequencyTable BuildFromFile(const std::string& path, const RunShape& shape, Quantity quantity,
                             const BinSettings& bins) {
  SampleFile file(path);
  return Build(file, shape, quantity, bins);
}

FrequencyTable BuildFromBytes(std::vector<unsigned char> bytes, const RunShape& shape,
                              Quantity quantity, const BinSettings& bins) {
  SampleFile file(std::move(bytes));
  return Build(file, shape, quantity, bins);
}

}  // namespace lftables
