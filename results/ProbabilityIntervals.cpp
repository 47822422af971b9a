#include "results/ProbabilityIntervals.h"

#include <algorithm>
#include <cmath>

#include "errors/RaisedError.h"
#include "results/NumberText.h"
#include "results/modGraphs.h"

namespace intervals {

std::vector<std::string> Entries() {
  std::vector<std::string> entries;
  for (int k = 0; k <= 20; ++k) entries.push_back(std::to_string(5 * k));
  return entries;
}

std::string LowerLabel(int percent) {
  return numbertext::General(50 - percent / 2.0, numbertext::NumberLocale::User()) + "%";
}

std::string UpperLabel(int percent) {
  return numbertext::General(percent / 2.0 + 50, numbertext::NumberLocale::User()) + "%";
}

namespace {

// Records read at once (128 kB): small enough to stay in the caches while a band is taken from
// them.
constexpr std::size_t kReadRecords = std::size_t{1} << 14;
// About a megabyte of records: how much is read between two calls of afterBlock.
constexpr std::size_t kBlockRecords = std::size_t{1} << 17;

// Levels first to last of every simulation and quantity into `band`, one column of the N
// simulations for each level and quantity: level i of quantity q in column (i - first) Q + q - 1.
void ReadBand(short fileNumber, const Layout& layout, long first, long last, double* band,
              const std::function<void()>& afterBlock) {
  const long N = layout.simulations;
  const int Q = layout.quantities;
  const long L = layout.levels;
  const auto n = static_cast<std::size_t>(N);
  const auto width = static_cast<std::size_t>(last - first + 1);
  const auto column = [&](std::size_t k, int q) {
    return band + (k * static_cast<std::size_t>(Q) + static_cast<std::size_t>(q - 1)) * n;
  };
  std::size_t sinceBlock = 0;
  const auto afterRead = [&](std::size_t records) {
    sinceBlock += records;
    if (sinceBlock >= kBlockRecords) {
      sinceBlock = 0;
      if (afterBlock) afterBlock();
    }
  };
  if (last <= L && 32 * width >= static_cast<std::size_t>(L)) {
    // Whole simulations lie one after another in the file: reading them all at once and taking
    // the band from them costs less than a read for each simulation and quantity.
    const auto l = static_cast<std::size_t>(L);
    const auto perSimulation = static_cast<std::size_t>(Q) * l;
    const auto many = static_cast<long>(std::max<std::size_t>(1, kReadRecords / perSimulation));
    std::vector<double> block(static_cast<std::size_t>(std::min(many, N)) * perSimulation);
    for (long from = 1; from <= N; from += many) {
      const long count = std::min(many, N - from + 1);
      ReadResults(fileNumber, resultfiles::FCurveRecord(from, Q, 1, L, 1),
                  static_cast<std::size_t>(count) * perSimulation, block.data());
      // Eight simulations at a time: each column then gets a whole cache line, and the eight
      // simulations' lines are read across all columns before the next eight.
      for (long j0 = 0; j0 < count; j0 += 8) {
        const long j1 = std::min(count, j0 + 8);
        for (int q = 1; q <= Q; ++q) {
          for (std::size_t k = 0; k < width; ++k) {
            double* to = column(k, q) + static_cast<std::size_t>(from - 1);
            const double* at = block.data() + static_cast<std::size_t>(q - 1) * l +
                               static_cast<std::size_t>(first - 1) + k;
            for (long j = j0; j < j1; ++j) to[j] = at[static_cast<std::size_t>(j) * perSimulation];
          }
        }
      }
      afterRead(static_cast<std::size_t>(count) * perSimulation);
    }
  } else {
    // A band far narrower than a simulation's levels: only its own records.
    std::vector<double> run(width);
    for (long s = 1; s <= N; ++s) {
      for (int q = 1; q <= Q; ++q) {
        ReadResults(fileNumber, resultfiles::FCurveRecord(s, Q, q, L, first), width, run.data());
        for (std::size_t k = 0; k < width; ++k) column(k, q)[s - 1] = run[k];
        afterRead(width);
      }
    }
  }
  if (sinceBlock > 0 && afterBlock) afterBlock();
}

// Puts the elements that belong at the positions `wanted` (ascending, within from to to) of the
// sorted order there, each partition halving the work of the next.
void Select(double* base, double* from, double* to, const long* wanted, const long* wantedEnd) {
  if (wanted == wantedEnd) return;
  const long* middle = wanted + (wantedEnd - wanted) / 2;
  double* nth = base + *middle;
  std::nth_element(from, nth, to);
  Select(base, from, nth, wanted, middle);
  Select(base, nth + 1, to, middle + 1, wantedEnd);
}

}  // namespace

Bounds MedianAndBounds(std::vector<double>& Values, long N, int percent) {
  Bounds bounds;
  const double p = percent / 100.0;
  // Values that are not finite are set aside by the full routine, and a negative zero can make
  // the order of equal-comparing values show in a bound; without them every order statistic is
  // one and the same number however it is found.
  const bool plain = N >= 2 && Values.size() >= static_cast<std::size_t>(N) + 1 &&
                     std::none_of(Values.begin() + 1, Values.begin() + 1 + N, [](double v) {
                       return !std::isfinite(v) || (v == 0 && std::signbit(v));
                     });
  const double n = static_cast<double>(N);
  // The ranks of modGraphs::MedianAndInterval, computed alike.
  const double ranks[3] = {((1 - p) * n + 1 + p) / 2, (n + 1) / 2, ((1 + p) * n + 1 - p) / 2};
  // The positions a rank falls on, and those just after where it falls between two.
  long wholes[3] = {};
  std::vector<long> after;
  for (int r = 0; r < 3; ++r) {
    const double whole = std::floor(ranks[r]);
    wholes[r] = static_cast<long>(whole);
    if (ranks[r] != whole) after.push_back(wholes[r] + 1);
  }
  if (!plain || wholes[0] < 1 || std::max(wholes[2], after.empty() ? 0 : after.back()) > N) {
    modGraphs::MedianAndInterval(Values, N, p, bounds.Lower, bounds.Median, bounds.Upper);
    return bounds;
  }
  double* const base = Values.data();
  long* const wholesEnd = std::unique(wholes, wholes + 3);
  Select(base, base + 1, base + 1 + N, wholes, wholesEnd);
  // Between two placed positions lie exactly the values ranked between them: the one just after
  // a position is the least of those.
  for (const long k : after) {
    const long* next = std::upper_bound(wholes, wholesEnd, k - 1);
    double* end = next == wholesEnd ? base + 1 + N : base + *next;
    if (base + k < end) std::iter_swap(base + k, std::min_element(base + k, end));
  }
  bounds.Lower = modGraphs::ValueAtRank(Values, ranks[0]);
  bounds.Median = modGraphs::ValueAtRank(Values, ranks[1]);
  bounds.Upper = modGraphs::ValueAtRank(Values, ranks[2]);
  return bounds;
}

void Summarise(short fileNumber, const Layout& layout, long levels, int percent,
               const Writer& write, const std::function<void()>& afterBlock,
               const std::function<void(long level)>& afterLevel, std::size_t bandValues) {
  const long N = std::max(layout.simulations, 0L);
  const int Q = layout.quantities;
  const auto n = static_cast<std::size_t>(N);
  const std::size_t perLevel = std::max<std::size_t>(1, static_cast<std::size_t>(Q) * n);
  const auto bandLevels = static_cast<long>(std::max<std::size_t>(1, bandValues / perLevel));
  if (levels < 1) return;
  std::vector<double> band(static_cast<std::size_t>(std::min(bandLevels, levels)) * perLevel);
  std::vector<double> values(n + 1, 0.0);
  for (long first = 1; first <= levels; first += bandLevels) {
    const long last = std::min(levels, first + bandLevels - 1);
    ReadBand(fileNumber, {N, Q, layout.levels}, first, last, band.data(), afterBlock);
    for (long level = first; level <= last; ++level) {
      for (int q = 1; q <= Q; ++q) {
        const double* column =
            band.data() + (static_cast<std::size_t>(level - first) * Q + (q - 1)) * n;
        std::copy(column, column + n, values.begin() + 1);
        write(level, q, MedianAndBounds(values, N, percent));
      }
      if (afterLevel) afterLevel(level);
    }
  }
}

double ReadResult(short fileNumber, resultfiles::RecordNumber n) {
  double value = 0;
  ReadResults(fileNumber, n, 1, &value);
  return value;
}

void ReadResults(short fileNumber, resultfiles::RecordNumber first, std::size_t count,
                 double* values) {
  try {
    resultfiles::ReadRecords(fileNumber, first, count, values);
  } catch (const RaisedError& error) {
    const std::string path = resultfiles::PathOf(fileNumber);
    throw RaisedError(error.Number(), "The results file " +
                                          (path.empty() ? std::string("(not open)") : path) +
                                          " could not be read: " + error.Description());
  }
}

}  // namespace intervals
