#include "platform/GraphData.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

int DefaultSetColor(int set) {
  static constexpr std::array<int, 8> kColors = {1, 4, 2, 5, 3, 6, 8, 9};
  return kColors[static_cast<std::size_t>(std::max(set - 1, 0)) % kColors.size()];
}

std::vector<int> LabelledPoints(const GraphData& graph) {
  std::vector<int> points;
  const int every = std::max(graph.labelEvery, 1);
  for (int p = 1; p <= graph.NumPoints(); p += every) points.push_back(p);
  return points;
}

std::vector<int> TickPoints(const GraphData& graph) {
  if (graph.tickEvery <= 0) return LabelledPoints(graph);
  std::vector<int> points;
  for (int p = 1; p <= graph.NumPoints(); p += graph.tickEvery) points.push_back(p);
  return points;
}

namespace {
// The step of about five divisions: 1, 2, 2.5 or 5 times a power of ten.
double NiceStep(double span) {
  const double raw = span / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 2.5, 5.0}) {
    if (factor * power >= raw * (1 - 1e-6)) return factor * power;
  }
  return 10 * power;
}

// Values arrive in single precision: 0.4F is a hair above 0.4 and must not need another step.
double SnapToWhole(double q) {
  const double whole = std::round(q);
  return std::abs(q - whole) < 1e-6 * std::max(1.0, std::abs(q)) ? whole : q;
}
}  // namespace

ValueAxisRange FittedValueRange(const GraphData& graph) {
  double low = 0, high = 0;
  for (const GraphSet& set : graph.sets) {
    for (float v : set.values) {
      if (!std::isfinite(v)) continue;
      low = std::min(low, static_cast<double>(v));
      high = std::max(high, static_cast<double>(v));
    }
  }
  if (high - low <= 0) return {low, low + 1, 5};
  const double step = NiceStep(high - low);
  ValueAxisRange range;
  range.minimum = std::floor(SnapToWhole(low / step)) * step;
  range.maximum = std::ceil(SnapToWhole(high / step)) * step;
  range.divisions = static_cast<int>(std::lround((range.maximum - range.minimum) / step));
  return range;
}

}  // namespace platform
