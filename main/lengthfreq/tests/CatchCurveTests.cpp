/*
 * Tests the catch-curve functions that count sampled fish into age bins for one year of a sample
 * file, find the peak of those counts, and fit Z to the descending limb after it. The counts are
 * indexed from 1, so Bins puts a 0 in front of its list. The mgmttest::Log and
 * testsupport::MessageBoxes helpers capture logged lines and shown message boxes, and the tests
 * count errors through them. The limb cases are run through one parameterised test, which checks
 * FindPeak, EstimateZ and ForwardsSearch together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "main/lengthfreq/CatchCurve.h"
#include "main/lengthfreq/tests/ManagementTestSupport.h"
#include "results/FishFile.h"
#include "results/FishRecord.h"
#include "testsupport/Raised.h"

namespace {

using catchcurve::Counts;
using testsupport::ExpectClose;

// The ending that a line logged by Regression carries, used to count its division error.
const std::string kRegressionSuffix = " in FUNC Regression of clsManagement: Orvanta.exe)";

// Bins 1 to n from the listed counts.
Counts Bins(std::vector<std::int32_t> values) {
  // Bin i holds values[i - 1]; for example, {9, 4, 2} becomes {0, 9, 4, 2}.
  values.insert(values.begin(), 0);
  return values;
}

// Only ID and Age are set, since counting reads nothing else.
FishRecord Aged(std::int32_t id, double age) {
  FishRecord fish;
  fish.ID = id;
  fish.Age = age;
  return fish;
}

// Ten bins centred on the ages 0 to 9.
std::vector<double> TenCentres() {
  // Index 0 is unused, and bin i is centred on age i - 1.
  std::vector<double> centres(11, 0);
  for (int i = 1; i <= 10; ++i) centres[static_cast<std::size_t>(i)] = i - 1;
  return centres;
}

class SampleFileTest : public ::testing::Test {
 protected:
  static constexpr const char* kName = "CatchCurveSample.tmp";
  // The file is deleted on both sides of each test, so no test sees another's records.
  void SetUp() override { FishFile::Delete(kName); }
  void TearDown() override { FishFile::Delete(kName); }
};

TEST_F(SampleFileTest, CountsEachFishOfTheYearInItsAgeBin) {
  mgmttest::Log log;
  FishFile file(kName);
  constexpr std::int32_t kSample = 7;
  // Year 1 holds fish that must not be counted for year 2.
  for (std::int32_t n = 1; n <= kSample; ++n) {
    file.Write(fishfiles::SampleRecord(1, kSample, n), Aged(100 + n, 3));
  }
  // The expected counts follow from these ages: 4.49 falls in bin 5 and 4.5 in bin 6, so a half
  // goes up. Age -1 goes to bin 1, and 12 and 8.5 both go to bin 10. The fish with IDs 0 and -4
  // are not counted.
  const std::vector<FishRecord> year2 = {Aged(1, 4.49), Aged(2, 4.5), Aged(3, 12), Aged(4, -1),
                                         Aged(5, 8.5),  Aged(0, 2),   Aged(-4, 2)};
  for (std::int32_t n = 1; n <= kSample; ++n) {
    file.Write(fishfiles::SampleRecord(2, kSample, n), year2[static_cast<std::size_t>(n - 1)]);
  }
  // Starting at 99 shows that ResultsByYear replaces the counts and does not add to them.
  Counts counts(11, 99);
  catchcurve::ResultsByYear(2, kSample, 1, TenCentres(), counts, &file);
  EXPECT_EQ(counts, Bins({1, 0, 0, 0, 1, 1, 0, 0, 0, 2}));
  EXPECT_EQ(log.Lines(), 0u);
}

TEST_F(SampleFileTest, MissingRecordsAreEmptySlotsAndUnreadableOnesAreSkipped) {
  mgmttest::Log log;
  FishFile file(kName);
  file.WriteNext(Aged(1, 0));
  file.WriteNext(Aged(2, 1));
  file.WriteNext(Aged(3, 1));
  Counts counts(11, 0);
  // A run that stopped early: the rest of the year is not in the file.
  catchcurve::ResultsByYear(0, 5, 1, TenCentres(), counts, &file);
  // Ages 0, 1 and 1 give one fish in bin 1 and two in bin 2. The two records absent from the file
  // log nothing.
  EXPECT_EQ(counts, Bins({1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(log.Lines(), 0u);

  file.Close();  // every record now fails to read
  // Each of the three reads logs a line and nothing is counted; the earlier counts are cleared and
  // not kept.
  catchcurve::ResultsByYear(0, 3, 1, TenCentres(), counts, &file);
  EXPECT_EQ(counts, Bins({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(log.Count(" in SUB ResultsByYear of clsManagement (Management.dll)"), 3u);

  catchcurve::ResultsByYear(0, 3, 1, TenCentres(), counts, nullptr);
  // No file at all is one error, not one a record.
  EXPECT_EQ(log.Count(" in SUB ResultsByYear of clsManagement (Management.dll)"), 4u);
}

// One descending-limb case, named for the test's output.
struct LimbCase {
  const char* name;
  std::vector<std::int32_t> counts;
  int peak;
  int limbEnd;  // the first empty bin after the peak, or one past the last bin
  double Z;
  std::size_t logged;  // lines the estimate logs
};

class EstimateZTest : public ::testing::TestWithParam<LimbCase> {};

// ForwardsSearch is checked only when a peak exists, because peak 0 is the logged case tested on
// its own.
TEST_P(EstimateZTest, FitsTheDescendingLimb) {
  const LimbCase& c = GetParam();
  const Counts counts = Bins(c.counts);
  const int last = static_cast<int>(c.counts.size());
  EXPECT_EQ(catchcurve::FindPeak(counts), c.peak);
  mgmttest::Log log;
  testsupport::MessageBoxes boxes;
  ExpectClose(catchcurve::EstimateZ(counts, last), c.Z);
  EXPECT_EQ(log.Lines(), c.logged) << log.Text();
  EXPECT_EQ(boxes.Count(), 0u);
  if (c.peak > 0) {
    EXPECT_EQ(catchcurve::ForwardsSearch(counts, c.peak, last), c.limbEnd);
  }
}

const double kLn2 = std::log(2.0);

// FindPeak gives the bin just after the largest count, or just after the later of tied counts, and
// gives 0 when the first bin is largest. In Halving the peak is 4 and the limb 20, 10, 5 halves
// each bin, so Z is ln 2. A limb of one bin, as in OneBinLimb or FlatTop, gives Z 0 and logs
// nothing. EmptyRange, where the limb ends at the peak, gives 0 and logs one line.
INSTANTIATE_TEST_SUITE_P(
    Limbs, EstimateZTest,
    ::testing::Values(LimbCase{"Halving", {10, 30, 40, 20, 10, 5, 0, 3}, 4, 7, kLn2, 0},
                      LimbCase{"LargestFirst", {9, 4, 2}, 0, 1, 0, 1},
                      LimbCase{"SecondTopIsLargest", {2, 6, 3, 7, 1}, 5, 6, 0, 0},
                      LimbCase{"FlatTop", {1, 5, 5, 3}, 4, 5, 0, 0},
                      LimbCase{"EmptyRange", {1, 5, 0, 2}, 3, 3, 0, 1},
                      LimbCase{"CountsAbove32767", {100, 40000, 20000, 10000, 0}, 3, 5, kLn2, 0},
                      LimbCase{"OneBinLimb", {1, 5, 2, 0}, 3, 4, 0, 0},
                      LimbCase{"LimbToTheLastBin", {1, 8, 4, 2}, 3, 5, kLn2, 0}),
    [](const ::testing::TestParamInfo<LimbCase>& param) { return param.param.name; });

// The empty limb of {1, 5, 0, 2} is logged as a division by zero under Regression's name.
TEST(CatchCurveTest, TheEmptyRangeIsLoggedOnceUnderTheFitsName) {
  mgmttest::Log log;
  catchcurve::EstimateZ(Bins({1, 5, 0, 2}), 4);
  EXPECT_EQ(log.Count("11 Division by zero" + kRegressionSuffix), 1u) << log.Text();
}

// With no peak the search logs a subscript error once and returns bin 1.
TEST(CatchCurveTest, NoPeakLogsTheLimbSearchOnce) {
  mgmttest::Log log;
  EXPECT_EQ(catchcurve::ForwardsSearch(Bins({9, 4, 2}), 0, 3), 1);
  EXPECT_EQ(log.Count("9 Subscript out of range in ForwardsSearch - simulating Len Freqs"), 1u);
}

// The largest count is in bin 189, so the limb 4, 2, 1 from bin 190 halves and gives ln 2.
TEST(CatchCurveTest, BinsAbove181TakePartInTheFit) {
  Counts counts(201, 0);
  counts[188] = 1;
  counts[189] = 8;
  counts[190] = 4;
  counts[191] = 2;
  counts[192] = 1;
  ExpectClose(catchcurve::EstimateZ(counts, 200), kLn2);
}

// A range starting at bin 0 shows one subscript message box with button code 0, yet the slope
// still comes out finite.
TEST(CatchCurveTest, RegressionShowsAnErrorItMeetsAndFitsTheRest) {
  testsupport::MessageBoxes boxes;
  const RegressionLine line = catchcurve::Regression(Bins({4, 2, 1}), 0, 3);
  ASSERT_EQ(boxes.Count(), 1u);
  EXPECT_EQ(boxes.Last().prompt.substr(0, 24), "9 Subscript out of range");
  EXPECT_EQ(boxes.Last().buttons, 0);
  EXPECT_TRUE(std::isfinite(line.Slope));
}

// From bin 6 the search passes the empty bins 6 and 5, then the non-empty run 4 and 3, and stops
// at the empty bin 2. It returns 2 and leaves index at 2.
TEST(CatchCurveTest, BackwardsSearchStopsBelowTheNonEmptyRun) {
  const Counts counts = Bins({3, 0, 5, 6, 0, 0});
  int index = 6;
  EXPECT_EQ(catchcurve::BackwardsSearch(counts, index), 2);
  EXPECT_EQ(index, 2);
}

}  // namespace
