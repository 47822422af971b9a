#include "parameters/DensityPreview.h"

#include <cmath>
#include <string>
#include <vector>

#include "errors/RaisedError.h"
#include "parameters/modUsefulFunctions.h"
#include "platform/GraphControl.h"
#include "platform/GraphPalette.h"

namespace DensityPreview {
namespace {

namespace muf = modUsefulFunctions;

// Six standard deviations (or the lognormal's 1 % range) at 100 points each, ends included.
constexpr int kCurvePoints = 6 * 100 + 1;
constexpr int kPointsPerLabel = 100;
constexpr float kUniformHeight = 0.6F;
// The lognormal's ends are where its density falls to this fraction of the peak.
constexpr double kLognormalEndFraction = 0.01;

// An axis that runs to infinity, or whose width does, has no labels to show.
bool FiniteAxis(double low, double high) {
  return std::isfinite(low) && std::isfinite(high) && std::isfinite(high - low);
}

void Finish(platform::GraphControl& graph, int pointsPerLabel) {
  graph.LabelEvery(pointsPerLabel);
  graph.TickEvery(pointsPerLabel);
  graph.Color(1, platform::graphcolor::Blue);
  graph.FixValueAxis(0, 1, 5);
  graph.Draw();
}

}  // namespace

bool PlotCurve(platform::GraphControl& graph, double low, double high,
               double (*density)(double x, double a, double b), double a, double b, double peak) {
  if (!FiniteAxis(low, high)) return false;
  const double step = (high - low) / (kCurvePoints - 1);
  std::vector<float> heights(kCurvePoints);
  for (int i = 0; i < kCurvePoints; ++i) {
    const double x = i == kCurvePoints - 1 ? high : low + step * i;
    const double height = density(x, a, b) / peak;
    // A spread too wide for doubles leaves heights that are no numbers: nothing to draw.
    if (!std::isfinite(height)) return false;
    heights[static_cast<std::size_t>(i)] = static_cast<float>(height);
  }
  graph.NumPoints(kCurvePoints);
  for (int i = 0; i < kCurvePoints; ++i) {
    const double x = i == kCurvePoints - 1 ? high : low + step * i;
    graph.Value(1, i + 1, heights[static_cast<std::size_t>(i)]);
    graph.LabelValue(i + 1, x);
  }
  Finish(graph, kPointsPerLabel);
  return true;
}

bool PlotUniform(platform::GraphControl& graph, double mean, double range) {
  if (!FiniteAxis(mean - range / 2, mean + range / 2)) return false;
  graph.NumPoints(5);
  for (int i = 0; i < 5; ++i) {
    const double x = mean - range / 2 + range / 4 * i;
    graph.Value(1, i + 1, kUniformHeight);
    graph.LabelValue(i + 1, x);
  }
  Finish(graph, 1);
  return true;
}

void LognormalMinMax(double mean, double sd, double& low, double& high) {
  // In y = ln x the density's logarithm is a parabola; its 1 % points are the roots below.
  const double s2 = std::log(sd * sd / (mean * mean) + 1);
  const double mu = std::log(mean) - s2 / 2;
  const double a = -1 / (2 * s2);
  const double b = mu / s2 - 1;
  const double c = mu - s2 / 2 - mu * mu / (2 * s2) - std::log(kLognormalEndFraction);
  double root1 = 0;
  double root2 = 0;
  if (!muf::QuadraticRoots(a, b, c, root1, root2) || !std::isfinite(root1) ||
      !std::isfinite(root2)) {
    throw RaisedError(100, "Unable to find the ends of the lognormal graph");
  }
  low = std::exp(root1);
  high = std::exp(root2);
}

double LognormalPeak(double mean, double sd) {
  const double v = sd * sd / (mean * mean) + 1;
  return v / (mean * std::sqrt(2 * 3.14159265 * std::log(v)));
}

}  // namespace DensityPreview
