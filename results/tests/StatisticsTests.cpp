/*
 * Tests the statistics routines behind the result graphs: histogram binning, median with interval,
 * value at a rank, heap sort and value formatting. The routines use 1-based arrays, so Sample puts
 * a marker in slot 0, and each test checks that the marker is left alone. HistogramBins and
 * MedianAndInterval sort their input in place and put values that are not finite aside, counting
 * them. ValueText and the numbertext functions are checked under both the C locale and a German
 * user locale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "results/modGraphs.h"
#include "results/modUsefulFunctions.h"
#include "results/tests/ResultsTestSupport.h"
#include "testsupport/Locale.h"

namespace {

using modGraphs::BinTable;

// The tolerance is relative for large expected values and absolute below 1, as ExpectNear applies
// it.
constexpr double kRelative = 1e-12;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A sample with slot 0 unused, as the routines take it.
std::vector<double> Sample(std::vector<double> values) {
  // A marker in the unused slot 0, so a routine that writes there shows up.
  values.insert(values.begin(), -12345.0);
  return values;
}

std::vector<double> Repeated(double value, int times) { return std::vector<double>(times, value); }

std::vector<double> Join(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void ExpectNear(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, kRelative * std::max(1.0, std::fabs(expected))) << what;
}

// numBelow counts the values below the lower limit or not finite. counts lists only the non-empty
// columns, by their 1-based number.
struct BinsCase {
  std::string name;
  std::vector<double> values;
  long numBelow;
  long numBins;
  double firstCentre;
  double lastCentre;
  std::vector<std::pair<long, double>> counts;  // the columns that count anything
};

TEST(HistogramBins, BinsTheCasesWorkedByHand) {
  std::vector<double> oneToTen;
  for (int k = 1; k <= 10; ++k) oneToTen.push_back(k);
  // The values are 1e8 plus 0.001 up to 0.010.
  std::vector<double> nearlyEqual;  // agrees to ten digits: as if equal
  for (int k = 1; k <= 10; ++k) nearlyEqual.push_back(1e8 + k / 1000.0);
  std::vector<double> outlier;  // a count of bins as asked first would not fit in 32 bits
  for (int k = 0; k <= 8; ++k) outlier.push_back(k / 4.0);
  outlier.push_back(1e12);
  // Worked examples of the expected bins. A flat sample of value v gets 13 bins centred at k*v/7,
  // with the value in bin 7. A flat zero gets centres 0 to 12. In "long tail", 49 centres from 2
  // to 98 give a width of 2. In "too many bins" the count is capped at 200, so the width is
  // (995001 - 1) / 199 = 5000. In "spread just enough" the three centres step by 0.018.
  const std::vector<BinsCase> cases = {
      {"one to ten", {10, 3, 1, 8, 2, 9, 4, 7, 5, 6}, 0, 2, 1, 6, {{1, 3}, {2, 7}}},
      {"flat after the negatives", {-1, 0.3, -1, 0.3, 0.3}, 2, 13, 0.3 / 7, 13 * 0.3 / 7, {{7, 3}}},
      {"one value", {5}, 0, 13, 5.0 / 7, 65.0 / 7, {{7, 1}}},
      {"flat at zero", {0, 0, 0}, 0, 13, 0, 12, {{1, 3}}},
      {"long tail", {100, 2, 2.5, 3, 3.5, 4, 10}, 0, 49, 2, 98, {{1, 2}, {2, 3}, {5, 1}, {49, 1}}},
      {"too many bins",
       Join(Join(Repeated(1, 50), Repeated(2, 49)), {1e6}),
       0,
       200,
       1,
       995001,
       {{1, 99}, {200, 1}}},
      {"large nearly equal",
       nearlyEqual,
       0,
       13,
       (1e8 + 0.01) / 7,
       13 * (1e8 + 0.01) / 7,
       {{7, 10}}},
      {"agrees to four digits",
       {2.2786, 2.27865, 2.2787, 2.27862},
       0,
       13,
       2.2787 / 7,
       13 * 2.2787 / 7,
       {{7, 4}}},
      {"spread just enough", {100, 100.01, 100.05}, 0, 3, 100, 100.036, {{1, 1}, {2, 1}, {3, 1}}},
      {"one outlier", outlier, 0, 200, 0, 9.95e11, {{1, 9}, {200, 1}}},
      // Width 0.1: the last border is 0.2 + 0.05 = 0.25 as computed; the last centre less half a
      // width, 0.30000000000000004 - 0.05, lies above 0.25.
      {"the last border as computed",
       Join(Join({0, 0}, Repeated(0.15, 14)), {0.25, 0.31, 0.31}),
       0,
       4,
       0,
       0.3,
       {{1, 2}, {2, 14}, {4, 3}}},
      {"on a middle border",
       {2, 2.5, 3, 3.5, 4, 10, 17, 100},
       0,
       10,
       2,
       92,
       {{1, 5}, {2, 1}, {3, 1}, {10, 1}}},
      {"not finite left out",
       {kNaN, 4, 1, kInf, 2, 3, 5, 6, 7, 8, 9, 10, -kInf},
       3,
       2,
       1,
       6,
       {{1, 3}, {2, 7}}},
  };
  for (const BinsCase& c : cases) {
    std::vector<double> values = Sample(c.values);
    const long n = static_cast<long>(c.values.size());
    BinTable bins;
    long numBins = -1;
    long below = -1;
    // Uses a lower limit of 0. Values below it are counted in below, not binned.
    modGraphs::HistogramBins(values, n, bins, numBins, 0.0, &below);
    EXPECT_EQ(below, c.numBelow) << c.name;
    ASSERT_EQ(numBins, c.numBins) << c.name;
    // Centre and Count are 1-based, with one more element than numBins.
    ASSERT_EQ(bins.Centre.size(), static_cast<std::size_t>(numBins) + 1) << c.name;
    ExpectNear(bins.Centre[1], c.firstCentre, c.name);
    ExpectNear(bins.Centre[static_cast<std::size_t>(numBins)], c.lastCentre, c.name);
    std::vector<double> expected(static_cast<std::size_t>(numBins) + 1, 0.0);
    for (const auto& [column, count] : c.counts) expected[static_cast<std::size_t>(column)] = count;
    for (long k = 1; k <= numBins; ++k) {
      EXPECT_EQ(bins.Count[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(k)])
          << c.name << " column " << k;
    }
    EXPECT_EQ(values[0], -12345.0) << c.name;
    // After the call, the binned values from position numBelow + 1 to n are in ascending order.
    for (long i = c.numBelow + 2; i <= n; ++i) EXPECT_LE(values[i - 1], values[i]) << c.name;
  }
}

TEST(HistogramBins, SpacesTheFlatBinsBelowZeroDownFromTheValue) {
  std::vector<double> values = Sample({-2, -2});
  BinTable bins;
  long numBins = 0;
  long below = 0;
  // With a lower limit of -10, the flat value -2 still gets 13 bins. The centres run (2 - k/7) *
  // -2, from about -3.71 up to about -0.29, and the value falls in bin 7.
  modGraphs::HistogramBins(values, 2, bins, numBins, -10.0, &below);
  ASSERT_EQ(numBins, 13);
  for (long k = 1; k <= 13; ++k) ExpectNear(bins.Centre[k], (2 - k / 7.0) * -2, "centre");
  EXPECT_EQ(bins.Count[7], 2);
}

TEST(HistogramBins, LeavesTheTableAloneWhenNothingIsLeftToBin) {
  // Starts from a filled table so the test can prove it is left unchanged.
  BinTable bins{{0, 42}, {0, 7}};
  long numBins = 9;
  long below = 0;
  std::vector<double> negatives = Sample({-1, -3, kNaN});
  modGraphs::HistogramBins(negatives, 3, bins, numBins, 0.0, &below);
  EXPECT_EQ(below, 3);
  EXPECT_EQ(numBins, 0);
  EXPECT_EQ(bins.Centre, (std::vector<double>{0, 42}));
  EXPECT_EQ(bins.Count, (std::vector<double>{0, 7}));

  std::vector<double> none = {99};
  // With n of 0 neither the values nor the table are touched.
  modGraphs::HistogramBins(none, 0, bins, numBins, 0.0, &below);
  EXPECT_EQ(numBins, 0);
  EXPECT_EQ(none, std::vector<double>{99});
}

TEST(HistogramBins, ALimitWithoutItsCountIsRefusedAfterSorting) {
  std::vector<double> values = Sample({3, 1, 2});
  BinTable bins;
  long numBins = 0;
  resultstests::ExpectRaised(
      [&] { modGraphs::HistogramBins(values, 3, bins, numBins, 0.0, nullptr); }, 100,
      "Parameter NumBelowLowerLimit is necessary when LowerLimit is entered");
  EXPECT_EQ(values, Sample({1, 2, 3}));
}

struct IntervalCase {
  std::string name;
  std::vector<double> values;
  double p;
  double lower, median, upper;
};

TEST(MedianAndInterval, InterpolatesBetweenRanksAndSortsTheSample) {
  std::vector<double> hundred;
  for (int k = 100; k >= 1; --k) hundred.push_back(k);
  // The ranks are 1 + q * (n - 1), where q is (1 - p) / 2, one half, or (1 + p) / 2. For ten
  // values at 0.95 this gives ranks 1.225, 5.5 and 9.775. With whole numbers 1 to 10, the values
  // equal the ranks.
  const std::vector<IntervalCase> cases = {
      {"1..10 at 0.95", {7, 2, 9, 1, 10, 4, 3, 8, 6, 5}, 0.95, 1.225, 5.5, 9.775},
      {"1..10 at 0.5", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.5, 3.25, 5.5, 7.75},
      {"four at 0.95", {3, 1, 2, 4}, 0.95, 1.075, 2.5, 3.925},
      {"1..100 at 0.95", hundred, 0.95, 3.475, 50.5, 97.525},
      {"whole range", {3, 1, 2}, 1, 1, 2, 3},
      {"no width", {3, 1, 2}, 0, 2, 2, 2},
      {"one value", {4.5}, 0.95, 4.5, 4.5, 4.5},
  };
  for (const IntervalCase& c : cases) {
    std::vector<double> values = Sample(c.values);
    double lower = 0, median = 0, upper = 0;
    modGraphs::MedianAndInterval(values, static_cast<long>(c.values.size()), c.p, lower, median,
                                 upper);
    ExpectNear(lower, c.lower, c.name);
    ExpectNear(median, c.median, c.name);
    ExpectNear(upper, c.upper, c.name);
    EXPECT_EQ(values[0], -12345.0) << c.name;
    for (std::size_t i = 2; i < values.size(); ++i) EXPECT_LE(values[i - 1], values[i]) << c.name;
  }
}

TEST(MedianAndInterval, SetsValuesThatAreNotFiniteAsideAndCountsThem) {
  // Wherever they sit, the values that are not finite leave the finite ones' answer alone.
  const std::vector<std::vector<double>> samples = {
      {kNaN, 3, 1, 2}, {3, 1, kNaN, 2}, {3, 1, 2, kNaN}, {kInf, 3, kNaN, 1, 2, -kInf}};
  for (const std::vector<double>& sample : samples) {
    std::vector<double> values = Sample(sample);
    double lower = 0, median = 0, upper = 0;
    long notFinite = -1;
    const long n = static_cast<long>(sample.size());
    // With p of 1 the interval spans the whole finite range.
    modGraphs::MedianAndInterval(values, n, 1, lower, median, upper, &notFinite);
    EXPECT_EQ(notFinite, n - 3) << n;
    EXPECT_EQ(lower, 1) << n;
    EXPECT_EQ(median, 2) << n;
    EXPECT_EQ(upper, 3) << n;
    // The finite values end up sorted at the end of the array, with the values that are not finite
    // before them.
    EXPECT_EQ(std::vector<double>(values.end() - 3, values.end()), (std::vector<double>{1, 2, 3}));
  }
  std::vector<double> one = Sample({kNaN, 4});
  double lower = 0, median = 0, upper = 0;
  long notFinite = -1;
  modGraphs::MedianAndInterval(one, 2, 0.95, lower, median, upper, &notFinite);
  EXPECT_EQ(notFinite, 1);
  EXPECT_EQ(median, 4);
  std::vector<double> none = Sample({kNaN, kInf});
  modGraphs::MedianAndInterval(none, 2, 0.95, lower, median, upper, &notFinite);
  EXPECT_EQ(notFinite, 2);
  // With no finite value, all three results are NaN.
  EXPECT_TRUE(std::isnan(lower) && std::isnan(median) && std::isnan(upper));
}

TEST(MedianAndInterval, TouchesNothingWithoutValues) {
  std::vector<double> values = {5, 3, 1};
  double lower = -1, median = -1, upper = -1;
  // With n of 0 nothing is sorted or written.
  modGraphs::MedianAndInterval(values, 0, 0.95, lower, median, upper);
  EXPECT_EQ(values, (std::vector<double>{5, 3, 1}));
  EXPECT_EQ(lower, -1);
  // n of 3 needs four elements because slot 0 is unused. This three-element vector raises 9.
  resultstests::ExpectRaised(
      [&] { modGraphs::MedianAndInterval(values, 3, 0.9, lower, median, upper); }, 9,
      "Subscript out of range");
}

TEST(ValueAtRank, TakesAWholeRankExactly) {
  const std::vector<double> values = Sample({0.1, 0.7, 1e300});
  // A whole rank returns the element itself, with no arithmetic.
  EXPECT_EQ(modGraphs::ValueAtRank(values, 2), 0.7);
  EXPECT_EQ(modGraphs::ValueAtRank(values, 3), 1e300);
  // A fractional rank interpolates: 1.5 lies halfway between 0.1 and 0.7, giving 0.4.
  EXPECT_DOUBLE_EQ(modGraphs::ValueAtRank(values, 1.5), 0.4);
  resultstests::ExpectRaised([&] { modGraphs::ValueAtRank(values, 0.5); }, 9,
                             "Subscript out of range");
}

TEST(Sort, HeapSortsElementsOneToNOnly) {
  std::vector<double> values = Sample({5, -1, 3, 3, 0, 9, -7, 2});
  // Only elements 1 to n are sorted, and slot 0 keeps its marker.
  modUsefulFunctions::sort(8, values);
  EXPECT_EQ(values, Sample({-7, -1, 0, 2, 3, 3, 5, 9}));

  std::vector<double> partial = {100, 3, 2, 1, -50};
  modUsefulFunctions::sort(3, partial);
  // With n of 3, the first element and the one past n keep their places.
  EXPECT_EQ(partial, (std::vector<double>{100, 1, 2, 3, -50}));

  std::vector<double> single = {100, 3};
  modUsefulFunctions::sort(1, single);
  // An n of 1 or less leaves the vector as it is.
  modUsefulFunctions::sort(0, single);
  modUsefulFunctions::sort(-4, single);
  EXPECT_EQ(single, (std::vector<double>{100, 3}));
  resultstests::ExpectRaised([&] { modUsefulFunctions::sort(2, single); }, 9,
                             "Subscript out of range");
}

TEST(ValueText, WritesNumbersByPatternAndCodesTheRest) {
  struct Case {
    Value value;
    const char* pattern;
    const char* text;
  };
  // Any negative value prints the given text instead of a number. Negative zero prints as zero.
  // NaN, infinity and text that is not a number print "Not a number", while numeric text is parsed
  // and formatted. The digits after the point in the pattern set the number of decimals.
  const Case cases[] = {
      {-2.0, "0.0000", "No solution"},
      {0.0, "0.0000", "0.0000"},
      {-0.0, "0.0000", "0.0000"},
      {2.5, "0.0000", "2.5000"},
      {2.5, "0.00000", "2.50000"},
      {0.00004, "0.0000", "0.0000"},
      {0.00004, "0.00000", "0.00004"},
      {0.00004, "0.000000", "0.000040"},
      {1234567.891, "0.0000", "1234567.8910"},
      {kNaN, "0.0000", "Not a number"},
      {kInf, "0.0000", "Not a number"},
      {std::string("abc"), "0.0000", "Not a number"},
      {std::string("0.25"), "0.0000", "0.2500"},
      {7L, "0.0000", "7.0000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(modGraphs::ValueText(c.value, c.pattern, "No solution"), c.text) << c.text;
  }
  EXPECT_EQ(modGraphs::ValueText(-0.5, "0.0000", "Infinite"), "Infinite");
  // A pattern with grouping raises 5.
  resultstests::ExpectRaised([] { modGraphs::ValueText(1.0, "#,##0", "x"); }, 5,
                             "Invalid procedure call or argument");
}

TEST(ValueText, WritesAndReadsInTheUsersFormat) {
  testsupport::DefaultLocale german("de_DE");
  // Formatting and reading follow the user's German locale. The C locale object still gives a
  // decimal point.
  const auto user = numbertext::NumberLocale::User();
  EXPECT_EQ(modGraphs::ValueText(0.25, "0.0000", "No solution"), "0,2500");
  EXPECT_EQ(modGraphs::ValueText(-0.0, "0.0000", "No solution"), "0,0000");
  EXPECT_EQ(modGraphs::ValueText(1234.5, "0.0000", "No solution"), "1234,5000");
  EXPECT_EQ(modGraphs::ValueText(std::string("0,25"), "0.00", "No solution"), "0,25");
  EXPECT_EQ(numbertext::Read("0,2500", user), 0.25);
  // Under the user locale, text with a decimal point is not read as a number.
  EXPECT_EQ(numbertext::Read("0.2500", user), std::nullopt);
  EXPECT_EQ(numbertext::Shortest(0.1, user), "0,1");
  EXPECT_EQ(numbertext::Shortest(0.1, numbertext::NumberLocale::C()), "0.1");
  EXPECT_EQ(numbertext::General(0.1 + 0.2, user), "0,3");
  EXPECT_EQ(numbertext::General(2.5, numbertext::NumberLocale::C()), "2.5");
  EXPECT_EQ(numbertext::General(-1.5e-7, user), "-1,5e-07");
  EXPECT_EQ(numbertext::Read("-1,5e-07", user), -1.5e-7);
  EXPECT_EQ(numbertext::Fixed(2.5, 2, numbertext::NumberLocale::C()), "2.50");
}

}  // namespace
