/*
 * Works out the layout of a graph's axes: which bottom-axis points carry a label or a tick, the
 * range and step of a fitted value axis, how many decimals and what power of ten numeric labels
 * need, and which bottom-axis labels fit side by side in pixels. Point numbers here count from 1,
 * while GraphData holds vectors from 0. The functions keep no state between calls. LabelledPoints
 * depends on LabelAnchor's clamping, TickPoints falls back to LabelledPoints, and FittedValueRange
 * takes its step from NiceStep or WholeStep.
 */
#include "platform/GraphData.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

int DefaultSetColor(int set) {
  static constexpr std::array<int, 8> kColors = {1, 4, 2, 5, 3, 6, 8, 9};
  // Set 0 or below takes the first colour, and set 9 wraps round to the first again.
  return kColors[static_cast<std::size_t>(std::max(set - 1, 0)) % kColors.size()];
}

int LabelAnchor(const GraphData& graph) {
  // The upper bound is at least 1, so with no points the bounds of clamp stay in order and the
  // result is 1.
  return std::clamp(graph.labelAnchor, 1, std::max(graph.NumPoints(), 1));
}

std::vector<int> LabelledPoints(const GraphData& graph) {
  std::vector<int> points;
  const int every = std::max(graph.labelEvery, 1);
  // Starting at the anchor's remainder makes the labels count outward from the anchor in both
  // directions: anchor 5 with every 3 gives points 2, 5, 8, ...
  for (int p = (LabelAnchor(graph) - 1) % every + 1; p <= graph.NumPoints(); p += every) {
    points.push_back(p);
  }
  return points;
}

YearAxisSteps YearAxis(long numYears) {
  const auto spacing = [](double years) { return std::max(1, static_cast<int>(std::ceil(years))); };
  YearAxisSteps steps;
  // About six labels over the span: 20 years gives ceil(3.33) = 4, so labels fall at years 0, 4,
  // 8, ...
  steps.labelEvery = spacing(static_cast<double>(numYears) / 6.0);
  // numYears + 1 is the number of points. Past 48 points a tick is drawn every numYears/48 years
  // rounded up, so 100 years gives 3. Otherwise tickEvery stays 0.
  if (numYears + 1 > 48) steps.tickEvery = spacing(static_cast<double>(numYears) / 48.0);
  return steps;
}

std::vector<int> TickPoints(const GraphData& graph) {
  if (graph.tickEvery <= 0) return LabelledPoints(graph);
  std::vector<int> points;
  // Ticks count from point 1, not from the label anchor.
  for (int p = 1; p <= graph.NumPoints(); p += graph.tickEvery) points.push_back(p);
  return points;
}

namespace {

// Values arrive in single precision: 0.4F is a hair above 0.4 and must not need another step.
double SnapToWhole(double q) {
  const double whole = std::round(q);
  // The tolerance grows with q, so large quotients snap as readily as small ones.
  return std::abs(q - whole) < 1e-6 * std::max(1.0, std::abs(q)) ? whole : q;
}

bool IsWhole(double x) {
  // Near zero the bound is an absolute 1e-6; for huge x the relative 1e-15 takes over.
  return std::abs(x - std::round(x)) <= std::max(1e-6, 1e-15 * std::abs(x));
}

// A whole step of 1, 2, 2.5 or 5 times a power of ten: 2.5 only from 25 on.
double WholeStep(double span) {
  // A span of 12 gives NiceStep 2.5, which is not whole and so rounds up to 5. A span of 2 gives
  // 0.5, which is lifted to 1. A span of 120 gives 25, which stays.
  double step = std::max(NiceStep(span), 1.0);
  if (!IsWhole(step)) step = std::ceil(step / 5) * 5;
  return step;
}

}  // namespace

double NiceStep(double span) {
  const double raw = span / 5;
  // The largest power of ten not above raw. FittedValueRange only calls this with a positive span.
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 2.5, 5.0}) {
    // The slack lets float noise just above a factor still take it: a span of 10 gives raw 2 and a
    // step of 2.
    if (factor * power >= raw * (1 - 1e-6)) return factor * power;
  }
  // Raw above five times the power moves to the next power: a span of 37 gives raw 7.4 and a step
  // of 10.
  return 10 * power;
}

ValueAxisRange FittedValueRange(const GraphData& graph) {
  // Both start at 0, so the range always takes in 0.
  double low = 0, high = 0;
  bool whole = true;
  for (const GraphSet& set : graph.sets) {
    for (float v : set.values) {
      if (!std::isfinite(v)) continue;
      low = std::min(low, static_cast<double>(v));
      high = std::max(high, static_cast<double>(v));
      whole = whole && v == std::round(v);
    }
  }
  // Here low and high are both 0. The range is 0 to 1, in one division for whole values (or no
  // finite values) and in five otherwise.
  if (high - low <= 0) return {low, low + 1, whole ? 1 : 5};
  const double step = whole ? WholeStep(high - low) : NiceStep(high - low);
  ValueAxisRange range;
  // Whole values 0 to 37: the step is 10, the minimum 0, the maximum ceil(3.7) * 10 = 40, and the
  // divisions 4.
  range.minimum = std::floor(SnapToWhole(low / step)) * step;
  range.maximum = std::ceil(SnapToWhole(high / step)) * step;
  range.divisions = static_cast<int>(std::lround((range.maximum - range.minimum) / step));
  return range;
}

int AxisDecimals(double minimum, double step) {
  constexpr int kMost = 12;
  // Minimum 0.5 with step 0.25: d = 0 fails on 0.5, d = 1 fails on 2.5, and d = 2 gives 50 and 25,
  // so the answer is 2.
  for (int d = 0; d <= kMost; ++d) {
    const double scale = std::pow(10.0, d);
    // The step must also show as more than nothing.
    if (IsWhole(minimum * scale) && IsWhole(step * scale) && step * scale >= 0.5) return d;
  }
  // A step such as a third: three significant digits of the step.
  if (!(step > 0)) return 0;
  // A step of 1/3 has log10 of about -0.48, which floors to -1, giving 2 + 1 = 3 decimals.
  return std::clamp(2 - static_cast<int>(std::floor(std::log10(step))), 0, kMost);
}

NumberLabels ChooseNumberLabels(const std::vector<double>& values) {
  std::vector<double> finite;
  for (double v : values) {
    if (std::isfinite(v)) finite.push_back(v);
  }
  NumberLabels chosen;
  if (finite.empty()) return chosen;
  double largest = 0;
  for (double v : finite) largest = std::max(largest, std::abs(v));
  constexpr double kMillion = 1e6;
  if (largest >= kMillion) {
    // A largest value of 2.5e7 gives exponent 6. The 1e-12 keeps an exact 1e9 from dropping to 6
    // when log10 falls a hair short of 9.
    chosen.exponent = 3 * static_cast<int>(std::floor(std::log10(largest) / 3 + 1e-12));
  }
  const double scale = std::pow(10.0, -chosen.exponent);
  double gap = 0;
  // The gap is the smallest nonzero difference between neighbours in the given order; the values
  // are not sorted.
  for (std::size_t i = 1; i < finite.size(); ++i) {
    const double d = std::abs(finite[i] - finite[i - 1]) * scale;
    if (d > 0 && (gap == 0 || d < gap)) gap = d;
  }
  // A lone value (or only equal ones) is measured against itself.
  if (gap == 0) gap = largest * scale > 0 ? largest * scale : 1;
  constexpr int kMost = 12;
  // This gives three significant digits of the gap: a gap of 0.05 gives 4, and a gap of 250 gives
  // 0.
  const int most = std::clamp(2 - static_cast<int>(std::floor(std::log10(gap))), 0, kMost);
  for (int d = 0; d < most; ++d) {
    const double shift = std::pow(10.0, d);
    const bool exact = std::all_of(finite.begin(), finite.end(), [&](double v) {
      const double shifted = v * scale * shift;
      // Values built by adding steps carry a little error; it must not ask for more decimals.
      const double tolerance =
          std::max(1e-6 * std::max(1.0, gap * shift), 1e-12 * std::abs(shifted));
      return std::abs(shifted - std::round(shifted)) <= tolerance;
    });
    if (exact) {
      chosen.decimals = d;
      return chosen;
    }
  }
  // No count of decimals below `most` wrote every value exactly, so `most` is used.
  chosen.decimals = most;
  return chosen;
}

LabelPlacement PlaceLabels(const std::vector<double>& centres, const std::vector<double>& widths,
                           double left, double right, double gap, std::size_t anchor) {
  // Only labels that have both a centre and a width count.
  const std::size_t n = std::min(centres.size(), widths.size());
  LabelPlacement placement;
  if (anchor >= n) anchor = 0;
  // Spacings are tried from 1 upward, and the first that fits is kept. If none fits, the last one
  // tried, n, stands.
  for (std::size_t every = 1; every <= n; ++every) {
    placement.every = static_cast<int>(every);
    placement.shown.clear();
    placement.lefts.clear();
    // Starting at anchor % every puts the anchor among the labels shown.
    for (std::size_t i = anchor % every; i < n; i += every) {
      placement.shown.push_back(i);
      placement.lefts.push_back(centres[i] - widths[i] / 2);
    }
    // The end labels move inwards rather than be cut by the edge.
    double& last = placement.lefts.back();
    last = std::min(last, right - widths[placement.shown.back()]);
    double& first = placement.lefts.front();
    // The left bound is applied last, so a lone label wider than the room still starts at `left`.
    first = std::max(first, left);
    bool fits = true;
    for (std::size_t j = 1; j < placement.shown.size() && fits; ++j) {
      // Each label must start at least `gap` after the previous label ends.
      fits = placement.lefts[j] >= placement.lefts[j - 1] + widths[placement.shown[j - 1]] + gap;
    }
    if (fits) break;
  }
  return placement;
}

}  // namespace platform
