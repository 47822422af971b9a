#pragma once
#include <array>
#include <string>
#include <vector>

#include "errors/Trap.h"

// The points of one graph of a quantity against F (a median and the bounds of its interval), and
// how they are laid out on the graph control: a line graph over the levels, or, for one level, a
// high-low-close graph of seven points with the interval at the point of that F.
namespace linegraph {

// Elements 1 to the number of levels (slot 0 unused). A value that is not a number is a gap.
struct LineGraphData {
  std::vector<double> FValue, Lower, Median, Upper;
  double MaxUpper = 0;  // the largest upper bound, at least 0
};

struct Plot {
  bool highLowClose = false;
  int points = 0;
  int labelStep = 1;
  int tickStep = 0;     // 0: not written
  int labelAnchor = 1;  // the point whose label always shows
  // Labels of points 1 to `points`; empty when the labels are left as they were or are numbers.
  std::vector<std::string> labels;
  // Numeric labels of points 1 to `points`, which the graph writes with the decimals that suit
  // every labelled value of the axis; empty when the labels are texts.
  std::vector<double> labelValues;
  // Sets 1 to 3 of points 1 to `points`: lower, median, upper on a line graph; high, low and
  // close on a high-low-close graph, where the points without data are not numbers.
  std::array<std::vector<float>, 3> sets;
};

// The plot of levels 1 to n of `data`, each value multiplied by 10 to the power `scale`. Errors
// of the steps (a zero F range, a negative single F) are logged at `site` and the plot goes on
// as far as it can.
Plot LayOut(const LineGraphData& data, long n, int scale, const errors::TrapSite& site);

// Years 0 to numYears as points 1 to numYears + 1, labelled by year with "Eqm" (the starting
// equilibrium) on the first, every numYears / 6 points (rounded up) with a tick every
// numYears / 48 beyond 48 points; a spacing is never below 1. The F of each year is one set; the
// median and bounds of `data` three sets, on the same year axis.
Plot YearFPlot(const std::vector<double>& F, long numYears);
Plot YearPlot(const LineGraphData& data, long numYears, int scale);

}  // namespace linegraph
