/*
 * Tests clsTransientFishing on its own, without a dialog: the F looked up for a year, the new and
 * nothing-entered states, the limits on the number of rows, and writing, reading and copying its
 * parameters. Rows are set through SetRows as (year, F) pairs. Counts or subscripts out of range
 * are expected to raise error number 9.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fishing/clsTransientFishing.h"
#include "fishing/tests/FishingTestSupport.h"
#include "testsupport/Raised.h"

namespace {

using testsupport::RaisedBy;

// NumPairs is set first so that every row index written below exists.
void SetRows(clsTransientFishing& schedule, const std::vector<std::pair<double, double>>& rows) {
  schedule.NumPairs(static_cast<long>(rows.size()));
  for (long r = 0; r < static_cast<long>(rows.size()); ++r) {
    schedule.FData(0, r, rows[static_cast<std::size_t>(r)].first);
    schedule.FData(1, r, rows[static_cast<std::size_t>(r)].second);
  }
}

// Across the cases, FInYear gives the start F when no row's year is at or below the year asked.
// Otherwise it gives the F of the last row, in row order, whose year is at or below that year. In
// the unsorted case, year 10 matches rows 0, 1 and 2 (years 1, 10 and 5), so it gets row 2's 0.3.
// Where two rows share a year, the later row wins.
TEST(TransientFishing, FInYearInsideBetweenAndBeyondThePairs) {
  const struct {
    std::vector<std::pair<double, double>> rows;
    std::vector<std::pair<long, double>> years;
  } cases[] = {
      {{{1, 0.1}, {5, 0.3}, {10, 0.5}},
       {{0, 0.2}, {1, 0.1}, {4, 0.1}, {5, 0.3}, {9, 0.3}, {10, 0.5}, {25, 0.5}}},
      {{{3, 0.2}, {3, 0.5}, {5, 0.1}}, {{3, 0.5}, {2, 0.2}, {6, 0.1}}},
      {{{1, 0.1}, {3, 0.2}, {3, 0.5}}, {{3, 0.5}, {2, 0.1}}},
      {{{1, 0.1}, {10, 0.2}, {5, 0.3}}, {{0, 0.2}, {3, 0.1}, {7, 0.3}, {12, 0.3}, {10, 0.3}}},
      {{{1, 0}}, {{0, 0.2}, {1, 0}, {40, 0}}},
  };
  for (const auto& c : cases) {
    clsTransientFishing schedule;
    schedule.StartF(0.2);
    SetRows(schedule, c.rows);
    for (const auto& [year, f] : c.years) {
      EXPECT_EQ(schedule.FInYear(year), f) << "year " << year << " of " << c.rows.size();
    }
  }
}

TEST(TransientFishing, NewAndNothingEnteredStates) {
  clsTransientFishing schedule;
  EXPECT_EQ(schedule.Name(), "clsTransientFishing");
  // A new schedule holds one row: year 1 with F 0.2.
  EXPECT_EQ(schedule.FData(0, 0), 1);
  EXPECT_EQ(schedule.FData(1, 0), 0.2);
  schedule.FSSBRefPt(0.7);
  schedule.StartF(0.4);
  SetRows(schedule, {{2, 0.4}, {4, 0.1}});
  // SetNothingEntered resets the rows, years and start F but keeps the reference F of 0.7, and the
  // schedule still counts as all entered.
  schedule.SetNothingEntered();
  EXPECT_EQ(schedule.NumPairs(), 1);
  EXPECT_EQ(schedule.FData(1, 0), 0);
  EXPECT_EQ(schedule.NumYears(), 1);
  EXPECT_EQ(schedule.StartF(), 0);
  EXPECT_EQ(schedule.FSSBRefPt(), 0.7);
  EXPECT_TRUE(schedule.AllPropertiesEntered());
}

TEST(TransientFishing, RowCountKeepsRowsAndRefusesCountsOutsideOneTo2000) {
  clsTransientFishing schedule;
  SetRows(schedule, {{2, 0.4}});
  // Growing keeps row 0 and gives the new rows year 0. Shrinking to 2 leaves row 0 as it was.
  schedule.NumPairs(3);
  EXPECT_EQ(schedule.FData(0, 2), 0);
  schedule.NumPairs(2);
  EXPECT_EQ(schedule.FData(0, 0), 2);
  EXPECT_EQ(schedule.FData(1, 0), 0.4);
  for (long refused : {0L, -1L, 2001L}) {
    EXPECT_EQ(RaisedBy([&] { schedule.NumPairs(refused); }).number, 9) << refused;
    EXPECT_EQ(schedule.NumPairs(), 2);
  }
  schedule.NumPairs(2000);
  EXPECT_EQ(schedule.NumPairs(), 2000);
  // With 2000 rows the last index is 1999, so row 2000 and column 2 are both out of range.
  EXPECT_EQ(RaisedBy([&] { schedule.FData(0, 2000); }).number, 9);
  EXPECT_EQ(RaisedBy([&] { schedule.FData(2, 0, 1.0); }).number, 9);
}

TEST(TransientFishing, BlockRoundTripInKeyOrder) {
  fishingtest::Files files;
  clsTransientFishing saved;
  saved.StartF(0.35);
  saved.NumYears(20);
  // 0.30000000000000004 has no exact 15-digit form, yet the schedule read back must equal the
  // saved one.
  SetRows(saved, {{1, 0.1}, {5, 0.30000000000000004}, {12, 0.5}});
  ASSERT_TRUE(saved.WriteParameters(files.File()));

  // The block must hold nine keys: the three scalars, then a year and an F for each row. Key
  // counts from 1.
  const PairArray block = files.Block(files.File(), "clsTransientFishing", 9);
  const char* keys[] = {"StartF",          "NumYears",        "NumPairs",
                        "FData Year: 0",   "FData FValue: 0", "FData Year: 1",
                        "FData FValue: 1", "FData Year: 2",   "FData FValue: 2"};
  for (int i = 1; i <= 9; ++i) EXPECT_TRUE(IsText(block.Key(i), keys[i - 1])) << i;

  clsTransientFishing read;
  read.ReadParameters(files.File());
  EXPECT_EQ(read.StartF(), 0.35);
  EXPECT_EQ(read.NumYears(), 20);
  EXPECT_EQ(read.Schedule(), saved.Schedule());
}

TEST(TransientFishing, ReadingRefusesARowCountOutOfRangeAndKeepsTheDefaults) {
  fishingtest::Files files;
  for (long count : {0L, 2001L}) {
    const std::string file = files.File("count" + std::to_string(count) + ".txt");
    files.WriteBlock(file, "clsTransientFishing",
                     {{"StartF", 0.3},
                      {"NumYears", 10L},
                      {"NumPairs", count},
                      {"FData Year: 0", 4.0},
                      {"FData FValue: 0", 0.6}});
    clsTransientFishing read;
    // A count of 0 or 2001 is refused with error 9, which goes to the log. The row count stays at
    // its default of 1, while StartF and row 0 are still read.
    read.ReadParameters(file);
    EXPECT_EQ(read.NumPairs(), 1);
    EXPECT_EQ(read.StartF(), 0.3);
    // The one row is still read from its place.
    EXPECT_EQ(read.FData(0, 0), 4);
  }
  EXPECT_NE(files.Log().find("9 Subscript out of range in SUB ReadParameters of "
                             "clsTransientFishing (Tolvane.dll)"),
            std::string::npos);
}

TEST(TransientFishing, ReadingFindsRowsOnlyAtTheirPlacesInEitherOrder) {
  fishingtest::Files files;
  files.WriteBlock(files.File(), "clsTransientFishing",
                   {{"StartF", std::string("No value saved")},
                    {"NumYears", 10L},
                    {"NumPairs", 2L},
                    {"FData FValue: 0", 0.6},
                    {"FData Year: 0", 2.0},
                    {"FData Year: 1", 7.0},
                    {"FData FValue: 1", 0.1},
                    {"FData Year: 2", 9.0}});
  clsTransientFishing read;
  // The text in place of StartF reads as 0, and rows are found by key whatever their order in the
  // block. The year key of a third row is ignored because NumPairs is 2.
  read.ReadParameters(files.File());
  EXPECT_EQ(read.StartF(), 0);
  ASSERT_EQ(read.NumPairs(), 2);
  EXPECT_EQ(read.FData(0, 0), 2);
  EXPECT_EQ(read.FData(1, 0), 0.6);
  EXPECT_EQ(read.FData(0, 1), 7);
  EXPECT_EQ(read.FData(1, 1), 0.1);
}

TEST(TransientFishing, CopyLeavesTheSearchValuesOfTheTarget) {
  clsTransientFishing source;
  source.StartF(0.3);
  SetRows(source, {{1, 0.1}, {4, 0.2}});
  clsTransientFishing target;
  target.FSSBRefPt(0.9);
  // Copy carries the rows and start F over but leaves the target's reference F of 0.9.
  source.Copy(target);
  EXPECT_EQ(target.Schedule(), source.Schedule());
  EXPECT_EQ(target.StartF(), 0.3);
  EXPECT_EQ(target.FSSBRefPt(), 0.9);
}

}  // namespace
