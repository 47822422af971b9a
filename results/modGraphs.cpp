#include "results/modGraphs.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "errors/RaisedError.h"
#include "parameters/modUsefulFunctions.h"
#include "results/modUsefulFunctions.h"

namespace modGraphs {

namespace {

using modUsefulFunctions::Log10;
using modUsefulFunctions::round;
using modUsefulFunctions::RoundTo;
using modUsefulFunctions::RoundUp;

constexpr long kFlatBins = 13;
constexpr long kMostBins = 500;
constexpr double kFlatRange = 0.00001;
// A range below this share of the largest magnitude is noise of the calculation that gave the
// sample (four significant digits agree): Scott's rule would make hairline bins of it.
constexpr double kFlatShare = 1e-4;

void RequireElements(const std::vector<double>& values, long n) {
  if (n >= 1 && values.size() < static_cast<std::size_t>(n) + 1) {
    throw RaisedError(9, "Subscript out of range");
  }
}

// Moves the values that are not finite to the front of elements 1 to N, keeping the order of the
// others; returns how many there are.
long NonFiniteFirst(std::vector<double>& values, long n) {
  const auto first = values.begin() + 1;
  const auto end = first + n;
  if (std::all_of(first, end, [](double v) { return std::isfinite(v); })) return 0;
  const auto finiteStart =
      std::stable_partition(first, end, [](double v) { return !std::isfinite(v); });
  return static_cast<long>(finiteStart - first);
}

// The sample standard deviation of elements first to last, about their mean (two passes, so
// that large, nearly equal values do not cancel).
double StandardDeviation(const std::vector<double>& values, long first, long last) {
  const double m = static_cast<double>(last - first + 1);
  double sum = 0;
  for (long i = first; i <= last; ++i) sum += values[static_cast<std::size_t>(i)];
  const double mean = sum / m;
  double squares = 0;
  for (long i = first; i <= last; ++i) {
    const double d = values[static_cast<std::size_t>(i)] - mean;
    squares += d * d;
  }
  return std::sqrt(squares / (m - 1));
}

void FlatBins(double v, long m, BinTable& bins) {
  const long centre = RoundUp(static_cast<double>(kFlatBins) / 2);
  bins.Centre.assign(kFlatBins + 1, 0.0);
  bins.Count.assign(kFlatBins + 1, 0.0);
  for (long k = 1; k <= kFlatBins; ++k) {
    const double kk = static_cast<double>(k);
    double c = 0;
    if (v == 0) {
      c = kk - 1;
    } else if (v > 0) {
      c = kk * v / static_cast<double>(centre);
    } else {
      c = (2 - kk / static_cast<double>(centre)) * v;
    }
    bins.Centre[static_cast<std::size_t>(k)] = c;
  }
  bins.Count[static_cast<std::size_t>(v == 0 ? 1 : centre)] = static_cast<double>(m);
}

}  // namespace

void HistogramBins(std::vector<double>& Values, long N, BinTable& Bins, long& NumBins,
                   std::optional<double> LowerLimit, long* NumBelowLowerLimit) {
  if (N < 1) {
    NumBins = 0;
    return;
  }
  RequireElements(Values, N);
  const long nonFinite = NonFiniteFirst(Values, N);
  if (N - nonFinite > 1) modUsefulFunctions::sort(N - nonFinite, Values.data() + nonFinite);
  long below = nonFinite;
  if (LowerLimit) {
    if (NumBelowLowerLimit == nullptr) {
      throw RaisedError(100,
                        "Parameter NumBelowLowerLimit is necessary when LowerLimit is entered");
    }
    for (long i = nonFinite + 1; i <= N && Values[static_cast<std::size_t>(i)] < *LowerLimit; ++i) {
      below = i;
    }
    *NumBelowLowerLimit = below;
  } else if (NumBelowLowerLimit != nullptr) {
    below = std::max(below, *NumBelowLowerLimit);
  }
  const long m = N - below;
  if (m <= 0) {
    NumBins = 0;
    return;
  }
  const double first = Values[static_cast<std::size_t>(below + 1)];
  const double last = Values[static_cast<std::size_t>(N)];
  const double range = last - first;
  const double largest = std::max(std::fabs(first), std::fabs(last));
  double spread = 0;
  if (range > kFlatRange && !(range < kFlatShare * largest)) {
    const double s = StandardDeviation(Values, below + 1, N);
    long r1 = static_cast<long>(round(static_cast<double>(m) / 4));
    if (r1 == 0) r1 = 1;
    const long r3 = static_cast<long>(round(3.0 * static_cast<double>(m) / 4));
    const double q = (Values[static_cast<std::size_t>(below + r3)] -
                      Values[static_cast<std::size_t>(below + r1)]) /
                     1.349;
    spread = (q > 0 && q < s) ? q : s;
  }
  if (!(spread > 0) || !std::isfinite(spread)) {
    NumBins = kFlatBins;
    FlatBins(last, m, Bins);
    return;
  }
  const double w0 = 3.49 * spread * std::pow(static_cast<double>(m), -1.0 / 3.0);
  const auto d = static_cast<short>(round(1 - Log10(w0)));
  double w = RoundTo(w0, d);
  const double c1 = RoundTo(first, d);
  // The count stays a real until the width is settled: one outlier may ask for more bins than a
  // 32-bit count holds.
  if ((last - c1) / w > kMostBins) w = RoundTo(range / 200, d);
  long bins = RoundUp((last - c1) / w);
  bins = std::max(bins, 1L);  // the first centre may round up past the last value
  NumBins = bins;
  Bins.Centre.assign(static_cast<std::size_t>(bins) + 1, 0.0);
  Bins.Count.assign(static_cast<std::size_t>(bins) + 1, 0.0);
  for (long k = 1; k <= bins; ++k) {
    Bins.Centre[static_cast<std::size_t>(k)] = static_cast<double>(k - 1) * w + c1;
  }
  const std::span<const double> centres(Bins.Centre.data() + 1, static_cast<std::size_t>(bins));
  for (long i = below + 1; i <= N; ++i) {
    const long column = ColumnOf(Values[static_cast<std::size_t>(i)], centres, w / 2);
    Bins.Count[static_cast<std::size_t>(column)] += 1;
  }
}

long ColumnOf(double value, std::span<const double> centres, double half) {
  if (centres.empty()) return 0;
  // The borders rise with the centres, so the first one above the value is found by halving.
  const auto found = std::partition_point(centres.begin(), centres.end() - 1,
                                          [&](double centre) { return centre + half <= value; });
  return static_cast<long>(found - centres.begin()) + 1;
}

std::string ValueText(double value, const std::string& DisplayFormat,
                      const std::string& NegativeText, const numbertext::NumberLocale& locale) {
  if (!std::isfinite(value)) return "Not a number";
  if (value < 0) return NegativeText;
  // Patterns in use: "0" followed by a point and one zero per decimal.
  const auto point = DisplayFormat.find('.');
  const std::string whole = DisplayFormat.substr(0, point);
  const std::string decimals = point == std::string::npos ? "" : DisplayFormat.substr(point + 1);
  if (whole != "0" || decimals.find_first_not_of('0') != std::string::npos ||
      (point != std::string::npos && decimals.empty())) {
    throw RaisedError(5, "Invalid procedure call or argument");
  }
  return numbertext::Fixed(value, static_cast<int>(decimals.size()), locale);
}

std::string ValueText(const Value& value, const std::string& DisplayFormat,
                      const std::string& NegativeText, const numbertext::NumberLocale& locale) {
  std::optional<double> number;
  if (std::holds_alternative<std::monostate>(value)) {
    number = 0.0;
  } else if (const auto* flag = std::get_if<bool>(&value)) {
    number = *flag ? -1.0 : 0.0;
  } else if (const auto* whole = std::get_if<long>(&value)) {
    number = static_cast<double>(*whole);
  } else if (const auto* real = std::get_if<double>(&value)) {
    number = *real;
  } else {
    number = numbertext::Read(std::get<std::string>(value), locale);
  }
  if (!number) return "Not a number";
  return ValueText(*number, DisplayFormat, NegativeText, locale);
}

void MedianAndInterval(std::vector<double>& Values, long N, double Probability, double& Lower,
                       double& Median, double& Upper, long* NumNotFinite) {
  if (N < 1) return;
  RequireElements(Values, N);
  // As in the histograms, a value that is not finite has no place in the order: it is set aside
  // in front, so that the ranks count the finite values only.
  const long skipped = NonFiniteFirst(Values, N);
  if (NumNotFinite != nullptr) *NumNotFinite = skipped;
  const long count = N - skipped;
  if (count < 1) {
    Lower = Median = Upper = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  if (count == 1) {
    Lower = Median = Upper = Values[static_cast<std::size_t>(N)];
    return;
  }
  modUsefulFunctions::sort(count, Values.data() + skipped);
  const double n = static_cast<double>(count);
  const double p = Probability;
  const auto at = [&](double rank) {
    return ValueAtRank(Values, static_cast<double>(skipped) + rank);
  };
  Lower = at(((1 - p) * n + 1 + p) / 2);
  Median = at((n + 1) / 2);
  Upper = at(((1 + p) * n + 1 - p) / 2);
}

double ValueAtRank(const std::vector<double>& Values, double Rank) {
  const double whole = std::floor(Rank);
  const double f = Rank - whole;
  const auto at = [&](double k) {
    if (!(k >= 1) || k >= static_cast<double>(Values.size())) {
      throw RaisedError(9, "Subscript out of range");
    }
    return Values[static_cast<std::size_t>(k)];
  };
  if (f == 0) return at(whole);
  return (1 - f) * at(whole) + f * at(whole + 1);
}

}  // namespace modGraphs
