/*
 * Lays out the points, labels and data sets of line graphs. YearFPlot and YearPlot plot one value
 * per year on a shared year axis whose first label is Eqm. YearPlot scales the lower, median and
 * upper sets by ten to the given power. LayOut plots quantities against fishing mortality levels.
 * With more than one level it plots one point per level. With a single level it plots a
 * seven-point high-low-close graph, and only the point at that level holds data.
 */
#include "results/LineGraph.h"

#include <algorithm>
#include <cmath>

#include "errors/RaisedError.h"
#include "parameters/modUsefulFunctions.h"
#include "platform/GraphData.h"

namespace linegraph {

namespace {

// The number of points in the single-level graph.
constexpr int kSinglePoints = 7;

double Rounded(double value, int decimals) {
  return modUsefulFunctions::RoundTo(value, static_cast<short>(decimals));
}

int Decimals(double range, const errors::TrapSite& site) {
  int d = 0;
  // A range of zero has no logarithm: the error is logged and the labels are whole numbers.
  errors::RunTrapped(site, [&] {
    // For example, a range of 0.5 gives round(2 + 0.301) = 2 decimals, and a range of 20 gives
    // round(0.699) = 1.
    d = static_cast<int>(modUsefulFunctions::round(2 - modUsefulFunctions::Log10(range)));
  });
  return d;
}

std::vector<std::string> YearLabels(long numYears) {
  std::vector<std::string> labels;
  for (long y = 0; y <= numYears; ++y) labels.push_back(std::to_string(y));
  labels.front() = "Eqm";
  return labels;
}

// The year axis that the F graph shares with the graphs of the projected quantities.
void YearAxis(Plot& plot, long numYears) {
  plot.points = static_cast<int>(numYears + 1);
  const platform::YearAxisSteps steps = platform::YearAxis(numYears);
  plot.labelStep = steps.labelEvery;
  plot.tickStep = steps.tickEvery;
  plot.labels = YearLabels(numYears);
}

}  // namespace

Plot YearFPlot(const std::vector<double>& F, long numYears) {
  Plot plot;
  YearAxis(plot, numYears);
  for (long y = 0; y <= numYears; ++y) {
    // F is read from index 0, one value per year. at throws if F is shorter than numYears + 1.
    plot.sets[0].push_back(static_cast<float>(F.at(static_cast<std::size_t>(y))));
  }
  return plot;
}

Plot YearPlot(const LineGraphData& data, long numYears, int scale) {
  const double factor = std::pow(10.0, scale);
  Plot plot;
  YearAxis(plot, numYears);
  const std::vector<double>* sets[] = {&data.Lower, &data.Median, &data.Upper};
  for (int set = 0; set < 3; ++set) {
    for (long y = 0; y <= numYears; ++y) {
      plot.sets[static_cast<std::size_t>(set)].push_back(
          static_cast<float>(sets[set]->at(static_cast<std::size_t>(y) + 1) * factor));
    }
  }
  return plot;
}

Plot LayOut(const LineGraphData& data, long n, int scale, const errors::TrapSite& site) {
  const double factor = std::pow(10.0, scale);
  const auto at = [](const std::vector<double>& values, long p) {
    return values.at(static_cast<std::size_t>(p));
  };
  const auto scaled = [&](double value) { return static_cast<float>(value * factor); };
  Plot plot;
  if (n > 1) {
    plot.points = static_cast<int>(n);
    // About seven labels are spread over the axis. For example, 15 points give RoundUp(14 / 7) =
    // 2, a label on every second point.
    plot.labelStep = static_cast<int>(modUsefulFunctions::RoundUp((n - 1) / 7.0));
    // Ticks are thinned only beyond 48 points.
    if (n > 48) plot.tickStep = static_cast<int>(modUsefulFunctions::RoundUp((n - 1) / 49.0));
    // The label decimals come from the span between the first and last F levels.
    const int d = Decimals(at(data.FValue, n) - at(data.FValue, 1), site);
    for (long p = 1; p <= n; ++p) {
      plot.labelValues.push_back(Rounded(at(data.FValue, p), d));
      plot.sets[0].push_back(scaled(at(data.Lower, p)));
      plot.sets[1].push_back(scaled(at(data.Median, p)));
      plot.sets[2].push_back(scaled(at(data.Upper, p)));
    }
    return plot;
  }
  plot.highLowClose = true;
  plot.points = kSinglePoints;
  // Only the point of the F that was run holds data: the others give the axis its room.
  for (auto& set : plot.sets) set.assign(kSinglePoints, std::nanf(""));
  const double f = at(data.FValue, 1);
  int point = 0;
  if (f > 0) {
    const int d = Decimals(f, site);
    // The labels run from f / 4 to 7f / 4, so point 4 is f itself. For example, f = 0.2 gives 0.05
    // to 0.35.
    for (int p = 1; p <= kSinglePoints; ++p) plot.labelValues.push_back(Rounded(p * f / 4, d));
    point = 4;
  } else if (f == 0) {
    // The labels run from -0.1 to 0.5, so point 2 is 0.
    for (int p = 1; p <= kSinglePoints; ++p) plot.labelValues.push_back(Rounded((p - 2) / 10.0, 1));
    point = 2;
  } else {
    // A negative level only logs error 100, and the plot holds no data.
    errors::RunTrapped(
        site, [] { throw RaisedError(100, "Fishing mortality levels are smaller than zero"); });
    return plot;
  }
  plot.labelAnchor = point;
  // For the high-low-close graph the sets hold, in order, the upper, lower and median values.
  plot.sets[0][static_cast<std::size_t>(point - 1)] = scaled(at(data.Upper, 1));
  plot.sets[1][static_cast<std::size_t>(point - 1)] = scaled(at(data.Lower, 1));
  plot.sets[2][static_cast<std::size_t>(point - 1)] = scaled(at(data.Median, 1));
  return plot;
}

}  // namespace linegraph
