/*
 * Samples a formula of one variable at evenly spaced x from 0 and plots the samples on a graph
 * control. ComputePreview yields nothing when any point fails, and ShowPreview then greys the
 * curve already drawn instead of plotting new points.
 */
#include "parameters/PreviewCurve.h"

#include <cfloat>
#include <cmath>

#include "platform/GraphControl.h"
#include "platform/GraphPalette.h"

namespace preview {

std::optional<PreviewPoints> ComputePreview(double last,
                                            const std::function<double(double)>& valueAt,
                                            int count) {
  try {
    if (!std::isfinite(last) || count < 2) return std::nullopt;
    // Example: last 150 with 151 points gives a step of 1, so x runs 0, 1, ..., 150, up to the
    // rounding of the running sum.
    const double step = last / (count - 1);
    if (!(last > 0)) return std::nullopt;
    PreviewPoints points;
    points.values.reserve(static_cast<std::size_t>(count));
    points.positions.reserve(static_cast<std::size_t>(count));
    double x = 0;
    for (int i = 1; i <= count; ++i) {
      const double value = valueAt(x);
      // One unusable point discards the whole preview rather than leaving a gap in the curve.
      if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return std::nullopt;
      points.values.push_back(static_cast<float>(value));
      points.positions.push_back(x);
      x += step;
    }
    return points;
  } catch (...) {
    // An error of the computation (a parameter the formula refuses, an overflow) only means the
    // preview cannot be drawn.
    return std::nullopt;
  }
}

void ShowPreview(platform::GraphControl& graph, const std::optional<PreviewPoints>& points,
                 int labelEvery) {
  if (points) {
    const int count = static_cast<int>(points->values.size());
    graph.NumPoints(count);
    graph.LabelEvery(labelEvery);
    graph.TickEvery(labelEvery);
    for (int i = 1; i <= count; ++i) {
      graph.Value(1, i, points->values[static_cast<std::size_t>(i - 1)]);
      graph.LabelValue(i, points->positions[static_cast<std::size_t>(i - 1)]);
    }
    graph.Color(1, platform::graphcolor::Blue);
    graph.Draw();
  } else if (graph.Color(1) != platform::graphcolor::LightGrey) {
    graph.Color(1, platform::graphcolor::LightGrey);
    graph.Draw();
  }
}

}  // namespace preview
