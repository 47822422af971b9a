/*
 * Checks the layout step of the F-curve graphs and the helpers around it, with no window involved.
 * Levels builds input whose values are easy to trace, and LayOut turns it into a Plot of label
 * values, label and tick steps and point sets. Other tests cover one-level high-low-close plots,
 * negative or flat levels that are only logged, title rescaling by the largest value, and the list
 * and headings of probability intervals. Every LayOut call gets the same trap site, which the
 * logged messages then name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "results/LeftTitleUnits.h"
#include "results/LineGraph.h"
#include "results/ProbabilityIntervals.h"
#include "results/tests/ResultsTestSupport.h"

namespace {

using linegraph::LineGraphData;
using resultstests::Count;
using resultstests::Log;

// The trap site that LayOut names in each message it logs, as the log checks in the negative-level
// test expect.
const errors::TrapSite kSite{"SUB", "DrawLineGraph", "frmYieldvFResults", "Kestova.dll"};

// Levels 1 to n from `first` to `last`, every value the level's F.
LineGraphData Levels(long n, double first, double last) {
  LineGraphData data;
  // Each array is 1-based: slot 0 stays zero and slots 1 to n hold the levels.
  for (auto* values : {&data.FValue, &data.Lower, &data.Median, &data.Upper}) {
    values->assign(static_cast<std::size_t>(n) + 1, 0.0);
  }
  for (long p = 1; p <= n; ++p) {
    // The levels are spaced linearly, so n 3 from 0 to 0.2 gives 0, 0.1 and 0.2. With one level
    // the divisor n - 1 would be zero, so the single level takes first.
    const double f = n > 1 ? first + (last - first) * (p - 1) / (n - 1) : first;
    data.FValue[static_cast<std::size_t>(p)] = f;
    // Lower and upper sit one below and one above the F, so the last point of the lower and upper
    // sets shows which F the last level had.
    data.Lower[static_cast<std::size_t>(p)] = f - 1;
    data.Median[static_cast<std::size_t>(p)] = f;
    data.Upper[static_cast<std::size_t>(p)] = f + 1;
  }
  return data;
}

TEST(FCurveGraph, LineGraphsStepTheirLabelsAndTicksByTheNumberOfLevels) {
  // labelStep and tickStep are the steps expected for n levels, firstLabels are the leading label
  // values and lastLabel is the final one.
  struct Case {
    long n;
    double first, last;
    int labelStep, tickStep;
    std::vector<double> firstLabels;
    double lastLabel;
  } cases[] = {
      {21, 0, 2, 3, 0, {0, 0.1, 0.2}, 2},
      {48, 0, 4.7, 7, 0, {0, 0.1}, 4.7},
      {49, 0, 4.8, 7, 1, {0, 0.1}, 4.8},
      {100, 0, 9.9, 15, 3, {0, 0.1}, 9.9},
      {11, 0, 5, 2, 0, {0, 0.5, 1}, 5},          // rounded to one decimal
      {11, 0, 50, 2, 0, {0, 5, 10}, 50},         // to whole numbers
      {11, 0, 0.1, 2, 0, {0, 0.01, 0.02}, 0.1},  // to three decimals
      {3, 0.123456, 0.323456, 1, 0, {0.123, 0.223}, 0.323},
  };
  // Across these cases the label step grows with the number of levels, from 1 at 3 levels to 15 at
  // 100. The tick step stays 0 up to 48 levels and becomes 1 at 49.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const linegraph::Plot plot = linegraph::LayOut(Levels(c.n, c.first, c.last), c.n, 0, kSite);
    EXPECT_FALSE(plot.highLowClose);
    EXPECT_EQ(plot.points, c.n);
    EXPECT_EQ(plot.labelStep, c.labelStep);
    EXPECT_EQ(plot.tickStep, c.tickStep);
    // Multi-level plots carry one numeric label value per level and no text labels.
    EXPECT_TRUE(plot.labels.empty());
    ASSERT_EQ(plot.labelValues.size(), static_cast<std::size_t>(c.n));
    for (std::size_t k = 0; k < c.firstLabels.size(); ++k)
      EXPECT_DOUBLE_EQ(plot.labelValues[k], c.firstLabels[k]);
    EXPECT_DOUBLE_EQ(plot.labelValues.back(), c.lastLabel);
    // sets[0] holds the lower bounds and sets[2] the upper bounds, in level order, so their last
    // entries are last - 1 and last + 1.
    EXPECT_FLOAT_EQ(plot.sets[0].back(), static_cast<float>(c.last - 1));
    EXPECT_FLOAT_EQ(plot.sets[2].back(), static_cast<float>(c.last + 1));
  }
}

TEST(FCurveGraph, ValuesAreScaledAndAGapStaysAGap) {
  LineGraphData data = Levels(3, 0, 0.2);
  data.Median[2] = std::nan("");
  // A scale of -3 divides by 1000: the upper bound at level 3 is 0.2 + 1 = 1.2, drawn as 0.0012 in
  // slot 2 because slots count from 0.
  const linegraph::Plot plot = linegraph::LayOut(data, 3, -3, kSite);
  EXPECT_FLOAT_EQ(plot.sets[2][2], 1.2F / 1000);
  // The NaN median of level 2 lands in set 1 at slot 1 and is passed through, not filled from a
  // neighbour.
  EXPECT_TRUE(std::isnan(plot.sets[1][1]));
}

TEST(FCurveGraph, OneLevelIsAHighLowCloseGraphOfSevenPoints) {
  struct Case {
    double f;
    std::vector<double> labels;
    // point is the 1-based position among the seven where the run's F falls.
    int point;
  } cases[] = {
      {0.2, {0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35}, 4},
      {0, {-0.1, 0, 0.1, 0.2, 0.3, 0.4, 0.5}, 2},
  };
  // The seven points are spaced around the F. For 0.2 the steps are 0.05 and F is the middle
  // point, 4. For 0 the steps are 0.1 starting at -0.1, so F lands on point 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    LineGraphData data = Levels(1, c.f, c.f);
    // Distinct bounds show which set each one ends up in: 3 as high, 1 as low and 2 as close.
    data.Lower[1] = 1;
    data.Median[1] = 2;
    data.Upper[1] = 3;
    const linegraph::Plot plot = linegraph::LayOut(data, 1, 0, kSite);
    EXPECT_TRUE(plot.highLowClose);
    EXPECT_EQ(plot.points, 7);
    EXPECT_EQ(plot.labelStep, 1);
    ASSERT_EQ(plot.labelValues.size(), c.labels.size());
    for (std::size_t k = 0; k < c.labels.size(); ++k) {
      EXPECT_DOUBLE_EQ(plot.labelValues[k], c.labels[k]);
    }
    // The label of the F that was run always shows; the other points hold no data to draw.
    EXPECT_EQ(plot.labelAnchor, c.point);
    for (int p = 1; p <= 7; ++p) {
      // Points are 1-based but sets are 0-based.
      const auto at = static_cast<std::size_t>(p - 1);
      if (p != c.point) {
        // Every set is NaN at every point except the run's F.
        for (const auto& set : plot.sets) EXPECT_TRUE(std::isnan(set[at])) << p;
        continue;
      }
      EXPECT_EQ(plot.sets[0][at], 3.0F);  // high
      EXPECT_EQ(plot.sets[1][at], 1.0F);  // low
      EXPECT_EQ(plot.sets[2][at], 2.0F);  // close
    }
  }
}

TEST(FCurveGraph, ANegativeLevelIsLoggedAndDrawsNothing) {
  testsupport::DriveC drive;
  LineGraphData data = Levels(1, -0.2, -0.2);
  // A negative F gives no labels but still seven points, all NaN, so nothing is drawn. The message
  // with number 100 and the trap site is logged exactly once.
  const linegraph::Plot plot = linegraph::LayOut(data, 1, 0, kSite);
  EXPECT_TRUE(plot.labelValues.empty());
  for (const auto& set : plot.sets) {
    ASSERT_EQ(set.size(), 7u);
    for (float value : set) EXPECT_TRUE(std::isnan(value));
  }
  EXPECT_EQ(Count(Log(),
                  "100 Fishing mortality levels are smaller than zero in SUB DrawLineGraph "
                  "of frmYieldvFResults (Kestova.dll)"),
            1u);
  // Equal first and last levels: logged, and the labels are whole numbers.
  const linegraph::Plot flat = linegraph::LayOut(Levels(2, 0.3, 0.3), 2, 0, kSite);
  // With two equal levels of 0.3 the Log10 step fails and is logged, and each label value comes
  // out as 0.
  EXPECT_EQ(flat.labelValues, (std::vector<double>{0, 0}));
  EXPECT_EQ(Count(Log(), "Log10 requires an input number greater than 0 in SUB DrawLineGraph"), 1u);
}

TEST(FCurveGraph, LeftTitlesTakeTheUnitOfTheLargestValue) {
  using lefttitle::Units;
  // scale is the power of ten the values are multiplied by to fit the new unit. For example, 2.5e6
  // tonnes with -6 reads as 2.5 million t.
  struct Case {
    Units units;
    const char* title;
    double max;
    const char* expected;
    int scale;
  } cases[] = {
      {Units::TonnesAndMillions, "Yield (tonnes)", 250, "Yield (tonnes)", 0},
      {Units::TonnesAndMillions, "Yield (tonnes)", 1000, "Yield ('000 t)", -3},
      {Units::TonnesAndMillions, "Yield (tonnes)", 0.1, "Yield (tonnes)", 0},
      {Units::TonnesAndMillions, "Total B (tonnes)", 2.5e6, "Total B (million t)", -6},
      {Units::TonnesAndMillions, "SSB (tonnes)", 0, "SSB (kg)", 3},
      {Units::TonnesAndMillions, "R (millions)", 0.05, "R (thousands)", 3},
      {Units::TonnesAndMillions, "R (millions)", 0.0005, "R", 6},
      {Units::TonnesAndMillions, "R (millions)", 2000, "R (billions)", -3},
      {Units::TonnesAndMillions, "Yield / FB0", 5000, "Yield / FB0", 0},
      {Units::Kilograms, "Yield-per-R (kg)", 0.04, "Yield-per-R (g)", 3},
      {Units::Kilograms, "SSB-per-R (kg)", 3500, "SSB-per-R (tonnes)", -3},
      {Units::Kilograms, "FishB-per-R (kg)", 2e6, "FishB-per-R ('000 t)", -6},
      {Units::Kilograms, "Yield-per-R / FB0", 0.01, "Yield-per-R / FB0", 0},
  };
  // Titles with no recognised unit, like the fractions of FB0, keep their title and scale 0
  // whatever the maximum. A maximum of 0 moves tonnes down to kg with scale 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + " " + std::to_string(c.max));
    const lefttitle::Scaled scaled = lefttitle::ModifyLeftTitle(c.units, c.title, c.max);
    EXPECT_EQ(scaled.title, c.expected);
    EXPECT_EQ(scaled.scale, c.scale);
  }
}

TEST(FCurveGraph, IntervalListAndBoundHeadings) {
  const std::vector<std::string> entries = intervals::Entries();
  // Twenty-one entries run from "0" to "100", and the default index points at "95".
  ASSERT_EQ(entries.size(), 21u);
  EXPECT_EQ(entries.front(), "0");
  EXPECT_EQ(entries[intervals::kDefaultEntry], "95");
  EXPECT_EQ(entries.back(), "100");
  const struct {
    int p;
    const char *lower, *upper;
  } cases[] = {{95, "2.5%", "97.5%"}, {90, "5%", "95%"}, {0, "50%", "50%"}, {100, "0%", "100%"}};
  // The lower label is (100 - p) / 2 percent and the upper label is its complement. So 95 gives
  // 2.5% and 97.5%, and 0 collapses both to 50%.
  for (const auto& c : cases) {
    EXPECT_EQ(intervals::LowerLabel(c.p), c.lower);
    EXPECT_EQ(intervals::UpperLabel(c.p), c.upper);
  }
}

}  // namespace
