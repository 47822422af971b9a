/*
 * Checks clsCatchRecord: its mass total, its tables of numbers and mass by age with their error 9
 * refusals, its parameter block on file, and Copy. The block tests write their files through
 * fishingtest::Files, read them into fresh records, and look in the shared log for the type
 * mismatch that a text value causes.
 */
#include <gtest/gtest.h>

#include "fishing/clsCatchRecord.h"
#include "fishing/tests/FishingTestSupport.h"
#include "testsupport/Raised.h"

namespace {

using testsupport::RaisedBy;

TEST(CatchRecord, AccumulatesTheMassAsTheEngineDoes) {
  clsCatchRecord record;
  EXPECT_EQ(record.Name(), "clsCatchRecord");
  record.TotMass(0);
  // Each step reads the total back and adds to it: 0 + 1.5 + 2.0 + 0.25 = 3.75.
  for (double mass : {1.5, 2.0, 0.25}) record.TotMass(record.TotMass() + mass);
  EXPECT_EQ(record.TotMass(), 3.75);
}

TEST(CatchRecord, TablesByAgeAndTheirRefusals) {
  clsCatchRecord record;
  // Before MaxAge is set, even age 0 is refused.
  EXPECT_EQ(RaisedBy([&] { record.Numbers(0); }).number, 9);
  record.MaxAge(5);
  record.Numbers(5, 3);
  record.Mass(2, 1.5);
  EXPECT_EQ(record.Numbers(5), 3);
  // After MaxAge(5), age 5 is accepted and 6 is refused.
  EXPECT_EQ(RaisedBy([&] { record.Numbers(6); }).number, 9);
  EXPECT_EQ(RaisedBy([&] { record.Mass(-1, 1.0); }).number, 9);
  EXPECT_EQ(RaisedBy([&] { record.MaxAge(-1); }).number, 9);
  EXPECT_EQ(record.MaxAge(), 5);
  EXPECT_EQ(record.Mass(2), 1.5);  // the refused age kept the tables
  // Setting MaxAge again, even to the same 5, gives fresh zeroed tables, so the 3 stored at age 5
  // now reads 0.
  record.MaxAge(5);
  EXPECT_EQ(record.Numbers(5), 0);
  record.MaxAge(100000);  // no upper cap
  EXPECT_EQ(record.Numbers(100000), 0);
}

TEST(CatchRecord, BlockIsReadByTheFirstKeyOnly) {
  fishingtest::Files files;
  clsCatchRecord saved;
  ASSERT_TRUE(saved.WriteParameters(files.File()));
  const PairArray block = files.Block(files.File(), "clsCatchRecord", 2);
  EXPECT_TRUE(IsText(block.Key(1), "TotMass"));
  EXPECT_TRUE(IsText(block.Key(2), "TotNumbers"));

  // Values are taken by position. The first pair's value goes to TotMass and the second to
  // TotNumbers, whatever their keys. Text in the first pair leaves TotMass unset and logs error
  // 13.
  const struct {
    std::initializer_list<std::pair<const char*, Value>> pairs;
    double mass, numbers;
  } cases[] = {
      {{{"TotNumbers", 40.0}, {"TotMass", 12.0}}, 12, 40},
      {{{"TotMass", 12.0}, {"Anything", 7.0}}, 12, 7},
      {{{"TotMass", std::string("No value saved")}, {"TotNumbers", 7.0}}, -1, 7},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string file = files.File("case" + std::to_string(++n) + ".txt");
    files.WriteBlock(file, "clsCatchRecord", c.pairs);
    clsCatchRecord read;
    // -1 marks a TotMass that the read did not set.
    read.TotMass(-1);
    read.ReadParameters(file);
    EXPECT_EQ(read.TotMass(), c.mass) << n;
    EXPECT_EQ(read.TotNumbers(), c.numbers) << n;
  }
  EXPECT_NE(files.Log().find("13 Type mismatch in SUB ReadParameters of clsCatchRecord"),
            std::string::npos);
}

TEST(CatchRecord, CopyGivesFreshTablesAndBothTotals) {
  clsCatchRecord source;
  source.MaxAge(2);
  source.Numbers(1, 4);
  source.Mass(2, 9);
  source.TotMass(13);
  source.TotNumbers(4);
  clsCatchRecord target;
  target.MaxAge(7);
  // The target's 7-age tables are replaced by the source's MaxAge of 2 and its stored values.
  source.Copy(target);
  EXPECT_EQ(target.MaxAge(), 2);
  EXPECT_EQ(target.Numbers(1), 4);
  EXPECT_EQ(target.Mass(2), 9);
  EXPECT_EQ(target.TotMass(), 13);
  EXPECT_EQ(target.TotNumbers(), 4);
}

}  // namespace
