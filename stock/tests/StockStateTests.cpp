/*
 * Tests clsStockState, which keeps per-age Numbers and Mass for ages 0 to MaxAge beside three
 * stock totals. The tests check that reads and writes outside that range raise error 9, and that
 * setting MaxAge empties the ages but not the totals. They also cover the deep Copy, and the
 * parameter block that holds the name, MaxAge and the totals but not the ages. RaisedBy runs a
 * call and returns the number and text of the error it raised.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "errors/ErrorLogging.h"
#include "stock/clsStockState.h"
#include "testsupport/Raised.h"
#include "testsupport/Seams.h"

namespace {

using testsupport::RaisedBy;

std::string Log() { return testsupport::ReadAll(ErrorLogging::TodaysLogPath()); }

class StockState : public ::testing::Test {
 protected:
  testsupport::DriveC drive_;
  testsupport::TempDir dir_;
  clsStockState state_;
};

TEST_F(StockState, AgesZeroToMaxAgeOnlyAndNoneBeforeMaxAgeIsSet) {
  EXPECT_EQ(state_.Name(), "clsStockState");
  EXPECT_EQ(state_.MaxAge(), 0);
  // Before MaxAge is set even age 0 is refused, so a state that was never sized has no ages at
  // all.
  EXPECT_EQ(RaisedBy([&] { state_.Numbers(0); }).number, 9);
  EXPECT_EQ(RaisedBy([&] { state_.Mass(0, 1.0); }).number, 9);

  state_.MaxAge(3);
  // MaxAge 3 gives four ages, 0 to 3, all starting at zero.
  for (long age = 0; age <= 3; ++age) {
    EXPECT_EQ(state_.Numbers(age), 0);
    EXPECT_EQ(state_.Mass(age), 0);
  }
  state_.Numbers(3, 12.5);
  state_.Mass(0, 0.25);
  // Ages -1 and 4 lie just outside 0 to 3, and both the reading and the writing forms raise.
  for (long age : {-1L, 4L}) {
    EXPECT_EQ(RaisedBy([&] { state_.Numbers(age); }).number, 9) << age;
    EXPECT_EQ(RaisedBy([&] { state_.Numbers(age, 1.0); }).number, 9) << age;
    EXPECT_EQ(RaisedBy([&] { state_.Mass(age); }).number, 9) << age;
    EXPECT_EQ(RaisedBy([&] { state_.Mass(age, 1.0); }).number, 9) << age;
  }
  EXPECT_EQ(state_.Numbers(3), 12.5);
  EXPECT_EQ(state_.Mass(0), 0.25);
}

TEST_F(StockState, SettingMaxAgeEmptiesTheAgesButNotTheSums) {
  state_.MaxAge(2);
  state_.Numbers(1, 5);
  state_.Mass(2, 7);
  state_.SSB(1);
  state_.FishableBiomass(2);
  state_.TotalBiomass(3);
  // Setting the same MaxAge again still zeroes every age.
  state_.MaxAge(2);
  EXPECT_EQ(state_.Numbers(1), 0);
  EXPECT_EQ(state_.Mass(2), 0);
  EXPECT_EQ(state_.SSB(), 1);
  EXPECT_EQ(state_.FishableBiomass(), 2);
  EXPECT_EQ(state_.TotalBiomass(), 3);

  // A negative age is refused and the arrays are kept.
  state_.Numbers(1, 5);
  // A refused MaxAge leaves both the size and the stored numbers as they were.
  const testsupport::Raised refused = RaisedBy([&] { state_.MaxAge(-1); });
  EXPECT_EQ(refused.number, 9);
  EXPECT_EQ(refused.text, "Subscript out of range");
  EXPECT_EQ(state_.MaxAge(), 2);
  EXPECT_EQ(state_.Numbers(1), 5);
}

TEST_F(StockState, CopyIsDeepAndTakesTheSourcesAges) {
  state_.Name("Source");
  state_.MaxAge(5);
  for (long age = 0; age <= 5; ++age) {
    // Ages 0 to 5 get numbers 1000/(age+1) and mass 0.1*age, so age 0 holds 1000 and age 5 holds
    // 0.5.
    state_.Numbers(age, 1000.0 / static_cast<double>(age + 1));
    state_.Mass(age, 0.1 * static_cast<double>(age));
  }
  state_.SSB(10);
  state_.FishableBiomass(20);
  state_.TotalBiomass(30);
  clsStockState target;
  target.MaxAge(20);
  target.Numbers(20, 9);
  // The target shrinks from MaxAge 20 to the source's 5, so age 6 is then refused.
  state_.Copy(target);
  EXPECT_EQ(target.Name(), "Source");
  EXPECT_EQ(target.MaxAge(), 5);
  EXPECT_EQ(RaisedBy([&] { target.Numbers(6); }).number, 9);
  for (long age = 0; age <= 5; ++age) {
    EXPECT_EQ(target.Numbers(age), state_.Numbers(age));
    EXPECT_EQ(target.Mass(age), state_.Mass(age));
  }
  EXPECT_EQ(target.SSB(), 10);
  EXPECT_EQ(target.FishableBiomass(), 20);
  EXPECT_EQ(target.TotalBiomass(), 30);
  // Changing one object after the copy leaves the other unchanged, so the arrays are not shared.
  target.Numbers(0, -1);
  state_.Mass(5, -2);
  EXPECT_EQ(state_.Numbers(0), 1000);
  EXPECT_EQ(target.Mass(5), 0.5);
}

TEST_F(StockState, CopyOfANeverSizedStateLogsTheTwoRefusedReads) {
  clsStockState source;
  clsStockState target;
  target.MaxAge(3);
  // Copying an unsized source logs error 9 twice instead of raising. The target ends with MaxAge 0
  // but still answers 0 for age 0, unlike a fresh state.
  source.Copy(target);
  EXPECT_EQ(target.MaxAge(), 0);
  EXPECT_EQ(target.Numbers(0), 0);
  EXPECT_EQ(target.Mass(0), 0);
  const std::string log = Log();
  const std::string line = "9 Subscript out of range in SUB Copy of clsStockState (Pallest.dll)";
  const std::size_t first = log.find(line);
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_NE(log.find(line, first + 1), std::string::npos) << log;
}

TEST_F(StockState, BlockRoundTripsWithoutTheAges) {
  const std::string file = dir_.File("state.txt");
  state_.MaxAge(7);
  state_.Numbers(1, 3);
  state_.SSB(1.5);
  state_.FishableBiomass(2.25);
  state_.TotalBiomass(1e9);
  ASSERT_TRUE(state_.WriteParameters(file));
  const std::string text = testsupport::ReadAll(file);
  std::size_t at = 0;
  for (const char* key : {"Name", "FishableBiomass", "MaxAge", "SSB", "TotalBiomass"}) {
    const std::size_t next = text.find(std::string("\"") + key + "\"", at);
    ASSERT_NE(next, std::string::npos) << key << " in order in\n" << text;
    at = next;
  }
  // Every value is held, so none is written as "No value saved".
  EXPECT_EQ(text.find("No value saved"), std::string::npos);

  clsStockState read;
  read.MaxAge(2);
  // MaxAge 7 read from the file sizes the arrays afresh, so age 1 reads 0 and not the written 3.
  read.ReadParameters(file);
  EXPECT_EQ(read.MaxAge(), 7);
  EXPECT_EQ(read.Numbers(7), 0);
  EXPECT_EQ(read.Numbers(1), 0);
  EXPECT_EQ(read.SSB(), 1.5);
  EXPECT_EQ(read.FishableBiomass(), 2.25);
  EXPECT_EQ(read.TotalBiomass(), 1e9);
}

// The file is written by hand with MaxAge between the other keys, so the order of keys in the file
// does not matter. 2.5 reads as 2 and 3.5 as 4, so halves round to the even neighbour. Values that
// are skipped or refused keep MaxAge 2 and its numbers, and 100000 is the largest accepted.
TEST_F(StockState, MaxAgeFromTheFile) {
  const struct {
    const char* value;
    long maxAge;  // -1: refused, the state keeps MaxAge 2 and its numbers
    const char* logged;
  } cases[] = {
      {"2.5", 2, nullptr},
      {"3.5", 4, nullptr},
      {"\"No value saved\"", -1, nullptr},
      {"-1", -1, "9 Subscript out of range in SUB ReadParameters of clsStockState"},
      {"100001", -1, "100 MaxAge 100001 is above 100000"},
      {"100000", 100000, nullptr},
      {"\"old\"", -1, "13 Type mismatch in SUB ReadParameters of clsStockState"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    testsupport::DriveC drive;
    const std::string file = dir_.File("maxage.txt");
    {
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << "\"Name\",\"clsStockState\"\r\n\"SSB\",4\r\n\"MaxAge\"," << c.value
          << "\r\n\"TotalBiomass\",5\r\n\"FishableBiomass\",6\r\n";
    }
    clsStockState read;
    read.MaxAge(2);
    // A number at the old top age makes a refused MaxAge visible, because a resize would zero it.
    read.Numbers(2, 8);
    read.ReadParameters(file);
    // The totals around MaxAge are read whether or not MaxAge is accepted.
    EXPECT_EQ(read.SSB(), 4);
    EXPECT_EQ(read.FishableBiomass(), 6);
    if (c.maxAge < 0) {
      EXPECT_EQ(read.MaxAge(), 2);
      EXPECT_EQ(read.Numbers(2), 8);
    } else {
      EXPECT_EQ(read.MaxAge(), c.maxAge);
      EXPECT_EQ(read.Numbers(c.maxAge), 0);
    }
    if (c.logged) {
      EXPECT_NE(Log().find(c.logged), std::string::npos) << Log();
    }
  }
}

}  // namespace
