#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <vector>

// The quantities of a yield run at every level (an F level or a projection year). Their order is
// the order of the collections' temporary files, of the windows' graphs and tables and of the raw
// data exports, so a quantity added here is added everywhere a series travels.
enum class YieldQuantity { Yield, Recruitment, SSB, FishableBiomass, TotalBiomass };

inline constexpr std::array kYieldQuantities{YieldQuantity::Yield, YieldQuantity::Recruitment,
                                             YieldQuantity::SSB, YieldQuantity::FishableBiomass,
                                             YieldQuantity::TotalBiomass};
inline constexpr std::size_t kNumYieldQuantities = kYieldQuantities.size();

constexpr std::size_t QuantityIndex(YieldQuantity quantity) {
  return static_cast<std::size_t>(quantity);
}

static_assert(
    [] {
      for (std::size_t k = 0; k < kNumYieldQuantities; ++k) {
        if (QuantityIndex(kYieldQuantities[k]) != k) return false;
      }
      return true;
    }(),
    "kYieldQuantities lists every quantity once, in the order of the enumeration");

// One T for each quantity, in the order of the files.
template <class T>
struct PerYieldQuantity {
  std::array<T, kNumYieldQuantities> values{};

  T& operator[](YieldQuantity quantity) { return values[QuantityIndex(quantity)]; }
  const T& operator[](YieldQuantity quantity) const { return values[QuantityIndex(quantity)]; }
  auto begin() { return values.begin(); }
  auto end() { return values.end(); }
  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }
};

// Every quantity at one level.
using YieldLevel = PerYieldQuantity<double>;
// Every quantity at every level of one simulation, each array indexed by level.
using YieldSeries = PerYieldQuantity<std::vector<double>>;
// A series' arrays as the engine fills them, whoever owns them.
using YieldSpans = PerYieldQuantity<std::span<double>>;

// Each quantity `levels` zeros.
inline YieldSeries ZeroSeries(std::size_t levels) {
  YieldSeries series;
  for (std::vector<double>& values : series) values.assign(levels, 0.0);
  return series;
}

inline YieldSpans SpansOf(YieldSeries& series) {
  YieldSpans spans;
  for (YieldQuantity q : kYieldQuantities) spans[q] = series[q];
  return spans;
}

// The arrays of a series in the order of the files, as a temporary result file takes them.
inline std::vector<const std::vector<double>*> ArraysOf(const YieldSeries& series) {
  std::vector<const std::vector<double>*> arrays;
  for (const std::vector<double>& values : series) arrays.push_back(&values);
  return arrays;
}

// Level k of every quantity.
inline void SetLevel(YieldSeries& series, std::size_t k, const YieldLevel& level) {
  for (YieldQuantity q : kYieldQuantities) series[q][k] = level[q];
}
